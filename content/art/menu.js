// The loading screen, the main menu with its consent dialogs, and the feedback form.
import * as kit from './kit/index.js';

const { BLUE, GREEN, HEIGHT, LOCKED, ORANGE, PINK, PURPLE, RED, WHITE, WIDTH, YELLOW } = kit;
const { banner, cloud, group, icon, mascot, panel, prop, rect, roundButton, textButton, title } = kit;

const TITLE = [...'小芽快乐学习乐园'];
const TITLE_COLOURS = [RED, GREEN, ORANGE, PINK, PURPLE, ORANGE, RED, BLUE];

// The sky stays deep down to the rainbow, so that the white loading texts can be read on it.
function background() {
  return [
    kit.wash(['#2FA4F2', ['#55BEF8', 1, 0.55], ['#D9F5FF', 1, 0.75]]),
    [cloud(68, 62, 1.05), cloud(320, 48, 0.7, 0.7), cloud(452, 84, 0.6, 0.7)],
    kit.rainbow(240, 640, 198),
    [cloud(40, 540, 1.6), cloud(446, 536, 1.6)],
    kit.hill(566, ['#C4EE94', '#A5DF6E']),
    [kit.tree(34, 590), kit.tree(444, 596, 1.1)],
    kit.hill(606, ['#9BDE62', '#6CC445'], { seed: 2, swell: 10 }),
    kit.hill(705, ['#68C243', '#47A735'], { seed: 3 }),
    kit.greenery(11, 16, [10, 650, 470, 790]),
    [prop('rabbit', 112, 632, 88, { flip: true }), prop('dog', 368, 632, 100)],
    [kit.groundShadow(240, 624, 52), mascot(240, 626, 1.08)],
    icon('butterfly', 424, 462, 40, { rotate: 18 }),
  ];
}

function sunshine(radius) {
  const corner = (degrees) => kit.around(radius, radius, radius * 1.1, degrees);
  const rays = kit.times(14, (i) => `M${radius} ${radius}L${corner((i * 360) / 14)} ${corner((i * 360) / 14 + 12)}z`);
  const glow = (opacity) => kit.radial([YELLOW.light, opacity], ['#FFF8C9', opacity * 0.7], ['#FFF8C9', 0]);
  return [
    kit.clipped(kit.path(rays.join('')), kit.circle(radius, radius, radius, { fill: glow(0.75) })),
    kit.circle(radius, radius, radius * 0.4, { fill: glow(0.9) }),
  ];
}

function menu(pack) {
  pack.picture('menubg.png', WIDTH, HEIGHT, background());
  pack.picture('sunshine.png', 800, 800, sunshine(400));
  TITLE.forEach((character, i) => {
    const piece = group({ x: 106, y: 104, rotate: i % 2 ? 3 : -3 }, title(character, 0, 0, 164, TITLE_COLOURS[i]));
    pack.picture(`title_${i + 1}.png`, 212, 212, piece);
  });
  pack.picture('btn_start1.png', 216, 90, textButton(216, 90, ORANGE, '开始', 'play'));
  pack.picture('comment_showbtn.png', 156, 156, roundButton(156, PINK, 'mail'));
  pack.picture('yszc_showbtn1.png', 148, 148, roundButton(148, GREEN, 'safe-shield-2'));
  pack.picture('yszc_showbtn2.png', 148, 148, roundButton(148, PURPLE, 'document-2'));
}

function consent(pack) {
  const button = (name, colour, words) =>
    pack.picture(`yszc_btn_${name}.png`, 290, 108, textButton(290, 108, colour, words));
  pack.picture('yszc_blackbg.png', WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, { fill: '#10284A', opacity: 0.6 }));
  // The dialogs squash it to 0.75 by 0.4 and by 0.25, so it is drawn stretched.
  pack.picture('yszc_bg.png', 560, 1040, group({ scale: [4 / 3, 2.8] }, panel(420, 371, ORANGE)));
  button('ok', GREEN, '同意');
  button('cancel', LOCKED, '不同意');
  button('second_ok', GREEN, '同意');
  button('second_exit', RED, '退出');
  button('back', ORANGE, '返回');
}

function feedback(pack) {
  const button = (name, colour, words, glyph) =>
    pack.picture(`comment_btn_${name}.png`, 210, 84, textButton(210, 84, colour, words, glyph));
  pack.picture('comment_bg.png', WIDTH, HEIGHT, kit.meadow(600), [
    [kit.groundShadow(280, 728, 46), mascot(280, 730, 0.95)],
    prop('open-mailbox-with-raised-flag', 404, 736, 120),
  ]);
  pack.picture('comment_title.png', 720, 170, group({ x: 360, y: 85, scale: 2 }, banner('意见反馈', 0, 0, PINK)));
  pack.picture('comment_editbox_bg.png', 528, 228, panel(528, 228, BLUE, { frame: 3, fill: WHITE }));
  button('commit', GREEN, '提交', 'send-plane');
  button('cancel', ORANGE, '取消', 'close');
  button('back', ORANGE, '返回', 'back-2');
  pack.picture('comment_dialog_bg.png', 440, 340, panel(440, 340, PINK), [
    mascot(104, 186, 0.95, { mood: 'joyful', arms: [1, 1] }),
    title('谢谢您', 292, 92, 62, PINK),
    kit.text('感谢您写下意见', 292, 164, 28),
  ]);
}

export default function (pack) {
  menu(pack);
  consent(pack);
  feedback(pack);
}
