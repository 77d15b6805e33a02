# What the end-to-end scripts under wine and the plug-in format tests share; they source this file.

fail() { echo "FAIL: $*" >&2; exit 1; }
# A Linux path as wine's Z: drive names it.
windows_path() { local path=$1; echo "Z:${path//\//\\}"; }
# A number as printf escapes of its four bytes, lowest first, as WAV headers hold it.
le32() { printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
# usage: bytes_of FILE OFFSET COUNT
bytes_of() { dd if="$1" bs=65536 iflag=skip_bytes,count_bytes skip="$2" count="$3" status=none; }

# A 16-bit PCM WAV of bass, mid and treble tones, noise and loud stretches that drive the limiter.
# usage: write_wav PATH CHANNELS RATE FRAMES
write_wav() {
  awk -v channels="$2" -v rate="$3" -v frames="$4" '
    function le(value, bytes,   i) {
      for (i = 0; i < bytes; i++) { printf "\\x%02x", value % 256; value = int(value / 256) }
    }
    function sample(value) {
      value = int(value)
      if (value > 32767) value = 32767
      if (value < -32768) value = -32768
      le(value < 0 ? value + 65536 : value, 2)
    }
    BEGIN {
      pi = 3.14159265358979; seed = 12345
      data = frames * channels * 2
      printf "RIFF"; le(36 + data, 4); printf "WAVEfmt "; le(16, 4); le(1, 2); le(channels, 2)
      le(rate, 4); le(rate * channels * 2, 4); le(channels * 2, 2); le(16, 2)
      printf "data"; le(data, 4)
      for (n = 0; n < frames; n++) {
        t = n / rate
        loud = (int(t * 4) % 3 == 2) ? 3.5 : 0.6
        for (c = 0; c < channels; c++) {
          seed = (seed * 1103 + 12345) % 65536
          value = 9000 * sin(2 * pi * (55 + 10 * c) * t) + 6000 * sin(2 * pi * 440 * t + c) \
                + 2500 * sin(2 * pi * 3500 * t) + (seed - 32768) / 16
          sample(value * loud)
        }
      }
    }' > "$1.hex"
  printf '%b' "$(cat "$1.hex")" > "$1"
  rm "$1.hex"
}

# Copies the body of a file's first chunk with the given id.
# usage: chunk_of FILE ID OUT
chunk_of() {
  local size offset=12 id length
  size=$(stat -c %s "$1")
  while [ $((offset + 8)) -le "$size" ]; do
    id=$(bytes_of "$1" "$offset" 4)
    length=$(od -An -tu4 -j $((offset + 4)) -N4 "$1" | tr -d ' ')
    if [ "$id" = "$2" ]; then
      bytes_of "$1" $((offset + 8)) "$length" > "$3"
      return 0
    fi
    offset=$((offset + 8 + length + length % 2))
  done
  fail "$1 has no '$2' chunk"
}
