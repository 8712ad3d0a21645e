// Pinyin with tone numbers ("xiao3 ya2"; 5 is the neutral tone, v is ü), and its zhuyin spelling.
const pairs = (text) => Object.fromEntries(text.split(' ').map((pair) => pair.match(/([a-z]+)(.+)/).slice(1)));

const INITIALS = pairs('bㄅ pㄆ mㄇ fㄈ dㄉ tㄊ nㄋ lㄌ gㄍ kㄎ hㄏ jㄐ qㄑ xㄒ zhㄓ chㄔ shㄕ rㄖ zㄗ cㄘ sㄙ');
const FINALS = pairs(
  'aㄚ oㄛ eㄜ aiㄞ eiㄟ aoㄠ ouㄡ anㄢ enㄣ angㄤ engㄥ erㄦ ongㄨㄥ ' +
    'iㄧ iaㄧㄚ ieㄧㄝ iaoㄧㄠ iuㄧㄡ iouㄧㄡ ianㄧㄢ inㄧㄣ iangㄧㄤ ingㄧㄥ iongㄩㄥ ' +
    'uㄨ uaㄨㄚ uoㄨㄛ uaiㄨㄞ uiㄨㄟ ueiㄨㄟ uanㄨㄢ unㄨㄣ uenㄨㄣ uangㄨㄤ uengㄨㄥ vㄩ veㄩㄝ vanㄩㄢ vnㄩㄣ',
);

export function toZhuyin(syllable) {
  const spelled = syllable
    .replace(/^yu/, 'v')
    .replace(/^yi?/, 'i')
    .replace(/^wu?/, 'u')
    .replace(/^([jqx])u/, '$1v')
    .replace(/^([nl])ue/, '$1ve');
  const [, initial = '', final] = spelled.match(/^([zcs]h|[bpmfdtnlgkhjqxrzcs])?(.*)/);
  if (final === 'i' && /^([zcs]h?|r)$/.test(initial)) return INITIALS[initial];
  if (!FINALS[final]) throw new Error(`unknown syllable "${syllable}"`);
  return (INITIALS[initial] ?? '') + FINALS[final];
}

// A list of { syllable, tone } and, for punctuation, { pause: true }.
export function parsePinyin(pinyin) {
  return pinyin.match(/[a-zA-Z\d]+|\S/g).map((word) => {
    if (/^[,.;:!?]$/.test(word)) return { pause: true };
    const [, syllable, tone] = word.match(/^([a-z]+)([1-5])$/) ?? [];
    if (!syllable) throw new Error(`"${word}" is not a syllable with a tone number`);
    return { syllable, tone: Number(tone) };
  });
}
