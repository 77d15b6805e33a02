// The four pages' components at their places, with their captions, hints and fonts.

#include "settings/engine_input_table.h"
#include "ui/page_layout.h"
#include "ui/simpleform.h"
#include "ui/Unit_about.h"

namespace {

// Every page is a borderless sky-blue panel kPageWidth wide at (0, 0); PlacePages moves it later
// and keeps this size.
TPanel* AddPage(TForm_s* form, int height) {
    auto* page = new TPanel(form);
    page->SetParent(form);
    page->SetBevelOuter(TPanelBevel::bvNone);
    page->SetColor(clSkyBlue);
    page->SetShowHint(true);
    page->SetBounds(0, 0, kPageWidth, height);
    return page;
}

// The form owns the label and frees it; the parent only decides which page or group shows it.
TLabel* AddLabel(TForm_s* form, TWinControl* parent, int left, int top, const char* caption,
                 const char* hint = "") {
    auto* label = new TLabel(form);
    label->SetParent(parent);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    label->SetHint(hint);
    return label;
}

// All four knobs go on the Main page, range up to 100, and share MyKnobChange.
TMyKnob2* AddKnob(TForm_s* form, const KnobPlace& place) {
    auto* knob = new TMyKnob2(form);
    knob->SetParent(form->Panel1);
    knob->SetBounds(place.left, kKnobTop, place.size, place.size);
    knob->SetMax(100);
    knob->SetTransparency(0);
    knob->SetDifference(20);
    knob->SetLineColor(place.lineColor);
    knob->SetKnob2Color(place.faceColor);
    knob->SetTabStop(false);
    knob->SetHint(place.hint);
    knob->OnChange = TNotifyEvent(form, &TForm_s::MyKnobChange);
    return knob;
}

// A push button or check box with its caption and hint.
template <typename Control>
Control* AddCaptioned(TForm_s* form, TWinControl* parent, const char* caption, const char* hint,
                      RECT bounds) {
    auto* control = new Control(form);
    control->SetParent(parent);
    control->SetCaption(caption);
    control->SetHint(hint);
    // RECT is read as left, top, width, height: {142, 15, 51, 18} gives a control 51 wide and 18
    // high at (142, 15).
    control->SetBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
    return control;
}

TCheckBox* AddSwitch(TForm_s* form, TWinControl* parent, int index) {
    const SwitchPlace& place = kSwitchPlaces[index];
    // The input table lists the sixteen sliders first, then the switches: switch 5 reads entry 21.
    const EngineInputInfo& input = EngineInputTable()[kSliderCount + index];
    TCheckBox* box = AddCaptioned<TCheckBox>(form, parent, input.caption, place.hint,
                                             {place.left, place.top, place.width, place.height});
    box->SetName(input.control);
    box->OnClick = TNotifyEvent(form, &TForm_s::CheckBoxClick);
    return box;
}

TComboBox* AddPresetList(TForm_s* form, TWinControl* parent, RECT bounds) {
    auto* list = new TComboBox(form);
    list->SetParent(parent);
    // Sorted, so the names appear in order whatever order the folder gives them.
    list->SetSorted(true);
    list->SetHint("Select one");
    list->SetBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
    // The window's definition carries these until the list is first refreshed.
    for (const char* placeholder : {"1", "2", "3", "4"}) list->AddItem(placeholder);
    return list;
}

}  // namespace

void TForm_s::BuildMainPage() {
    Panel1 = AddPage(this, kMainPageHeight);
    auto* frame = new TBevel(this);
    frame->SetParent(Panel1);
    frame->SetShape(TBevelShape::bsFrame);
    frame->SetBounds(3, 3, 259, 83);
    // Knob places in the order Bass, Music, Treble, 3D; each label below takes its knob's hint as
    // caption.
    MyKnob21 = AddKnob(this, kKnobPlaces[0]);
    MyKnob22 = AddKnob(this, kKnobPlaces[1]);
    MyKnob23 = AddKnob(this, kKnobPlaces[2]);
    MyKnob24 = AddKnob(this, kKnobPlaces[3]);
    for (const KnobPlace& place : kKnobPlaces) AddLabel(this, Panel1, place.labelLeft, kKnobLabelTop, place.hint);
    TLabel* presets = AddLabel(this, Panel1, 6, 91, "Presets", "Select one");
    presets->SetAutoSize(false);
    presets->Font().SetHeight(-16);
    presets->Font().SetStyle(fsBold);
    presets->SetBounds(6, 91, 62, 20);
    ComboBox1 = AddPresetList(this, Panel1, {72, 91, 187, 21});
    ComboBox1->OnDropDown = TNotifyEvent(this, &TForm_s::ComboBox1DropDown);
    // Both lists mirror each other: ComboBox1Select copies the index into presetbox and applies
    // the preset from there.
    ComboBox1->OnChange = TNotifyEvent(this, &TForm_s::ComboBox1Select);
}

void TForm_s::BuildSliderPages() {
    Panel2 = AddPage(this, kSliderPageHeight);
    Panel3 = AddPage(this, kSliderPageHeight);
    const auto inputs = EngineInputTable();
    for (int index = 0; index < kSliderCount; ++index) {
        const SliderPlace& place = kSliderPlaces[index];
        // Sliders 0 to 7 go on the Bass page and 8 to 15 on the Music page, named TrackBar1 to
        // TrackBar16 to match TrackBar(number).
        const bool bass = index < 8;
        TPanel* page = bass ? Panel2 : Panel3;
        AddLabel(this, page, place.labelLeft, place.labelTop, inputs[index].caption, place.labelHint);
        auto* slider = new TTrackBar(this);
        slider->SetName("TrackBar" + std::to_string(index + 1));
        slider->SetParent(page);
        slider->SetBounds(place.left, place.top, kSliderWidth, bass ? kBassSliderHeight : kMusicSliderHeight);
        slider->SetTickMarks(false);
        slider->SetThumbLength(15);
        slider->SetFrequency(10);
        // Every slider spans 0 to 100 and starts at 50 until the settings load.
        slider->SetRange(0, 100);
        // The resonance goes by single steps: its sound changes a lot from one to the next.
        slider->SetPageSize(inputs[index].level == &EngineInputs::bassresonance ? 1 : 10);
        slider->SetPosition(50);
        slider->OnChange = TNotifyEvent(this, &TForm_s::TrackBarChange);
        trackBars_[index] = slider;
    }
    // Switches 0 and 1 go on Bass, 2 to 4 on Music, and 5 on Settings, each from its row of
    // kSwitchPlaces.
    CheckBox_double = AddSwitch(this, Panel2, 0);
    CheckBox_soft = AddSwitch(this, Panel2, 1);
    CheckBox_stereo = AddSwitch(this, Panel3, 2);
    CheckBox_wf = AddSwitch(this, Panel3, 3);
    CheckBox_loudness = AddSwitch(this, Panel3, 4);
}

void TForm_s::BuildSettingsPage() {
    Panel4 = AddPage(this, kSliderPageHeight);
    auto* presets = new TGroupBox(this);
    presets->SetParent(Panel4);
    presets->SetCaption("Presets manager");
    presets->SetBounds(4, 0, 257, 41);
    presetbox = AddPresetList(this, presets, {8, 13, 124, 21});
    presetbox->OnDropDown = TNotifyEvent(this, &TForm_s::presetboxDropDown);
    presetbox->OnChange = TNotifyEvent(this, &TForm_s::presetboxSelect);
    Button1 = AddCaptioned<TButton>(this, presets, "Save as", "Save current settings", {142, 15, 51, 18});
    Button1->OnClick = TNotifyEvent(this, &TForm_s::Button1Click);
    Button2 = AddCaptioned<TButton>(this, presets, "Delete", "Delete selected preset", {198, 15, 51, 18});
    Button2->OnClick = TNotifyEvent(this, &TForm_s::Button2Click);

    // Timer3 rewrites this caption with the engine's clip level.
    Label_clip = AddLabel(this, Panel4, 17, 46, "Clip: 0%");
    Label_clip->SetAutoSize(false);
    Label_clip->Font().SetName("Lucida Console");
    Label_clip->Font().SetHeight(-16);
    Label_clip->Font().SetStyle(fsBold);
    Label_clip->SetBounds(17, 46, 88, 16);
    Button3 = AddCaptioned<TButton>(this, Panel4, "About", "Me!", {136, 49, 121, 32});
    Button3->OnClick = TNotifyEvent(this, &TForm_s::Button3Click);
    CheckBox_i = AddSwitch(this, Panel4, 5);

    auto* scope = new TGroupBox(this);
    scope->SetParent(Panel4);
    scope->SetCaption("Oscilloscope");
    scope->SetBounds(5, 81, 255, 56);
    TrackBar_t = new TTrackBar(this);
    TrackBar_t->SetParent(scope);
    TrackBar_t->SetBounds(20, 15, 112, 19);
    TrackBar_t->SetTickMarks(false);
    TrackBar_t->SetThumbLength(15);
    // The refresh slider spans 4 to 80; Label_osc reads "80 fps" until the settings load.
    TrackBar_t->SetRange(4, 80);
    TrackBar_t->OnChange = TNotifyEvent(this, &TForm_s::TrackBar_tChange);
    AddLabel(this, scope, 24, 37, "Refresh rate");
    Label_osc = AddLabel(this, scope, 88, 37, "80 fps");
    Label_osc->SetAutoSize(false);
    Label_osc->SetAlignment(TAlignment::taRightJustify);
    Label_osc->SetBounds(88, 37, 33, 13);
    const char* delayHint =
        "Here you can set manually the delay for the visualisation to be syncronised with the "
        "music when using non standard output plugins";
    AddLabel(this, scope, 145, 14, "Delay:", delayHint);
    Edit1 = new TEdit(this);
    Edit1->SetParent(scope);
    // At most four characters can be typed, so up to 9999 ms.
    Edit1->SetMaxLength(4);
    Edit1->SetText("2000");
    Edit1->SetHint(delayHint);
    Edit1->SetBounds(177, 11, 31, 21);
    AddLabel(this, scope, 209, 14, "ms");
    CheckBox1 = AddCaptioned<TCheckBox>(this, scope, "Auto detection", "Detect buffer size from the ini file",
                                        {140, 35, 91, 14});
    CheckBox1->OnClick = TNotifyEvent(this, &TForm_s::CheckBox1Click);
}

void TForm_s::Button3Click(TObject*) { OpenAboutWindow(this); }
