-- 猜大小: the server throws three dice; a total of 11 or more is big. A right guess adds to the streak, a wrong one
-- ends it, and the server keeps the best.
local wire = require('caidaxiao.wire')
local board = require('caidaxiao.board')

local view
local waiting = false

-- A field that is missing or of another kind reads as 0.
local function number(value)
  return math.floor(tonumber(value) or 0)
end

local function leave()
  leaveAttachedGame()
end

local function guess(choice)
  if waiting then return end
  waiting = true
  view:setBetting(false)
  view:say(choice == wire.BIG and '押大，开！' or '押小，开！')
  playEffectMusic('music/sfx_click.mp3')
  wire.guess(choice)
end

local function onResult(fields)
  local faces = {}
  for i = 1, 3 do faces[i] = math.min(6, math.max(1, number(fields[i]))) end
  local total = faces[1] + faces[2] + faces[3]
  view:roll(faces, function()
    local kind = total >= 11 and '大' or '小'
    local verdict = number(fields[4]) == 1 and '猜中了！' or '没猜中'
    view:say(string.format('%d + %d + %d = %d，%s，%s', faces[1], faces[2], faces[3], total, kind, verdict))
    view:setScores(number(fields[5]), number(fields[6]))
    view:setBetting(true)
    waiting = false
  end)
end

function ReceiveTcpMsg(id, body)
  local fields = wire.read(body)
  if id == wire.STATE then
    view:setScores(number(fields[1]), number(fields[2]))
  elseif id == wire.RESULT then
    onResult(fields)
  elseif id == wire.REFUSED then
    view:say(type(fields[1]) == 'string' and fields[1] or '')
    view:setBetting(true)
    waiting = false
  end
end

function ReceiveDestroyGame()
  leave()
end

function ReceiveOnEnterBackGround() end
function ReceiveOnEnterForeGround() end
function ReceiveMoneyChange(beans, coins) end
function DownloadSuccess(id) end
function DownloadError(id, code) end
function DownloadProgress(id, total, received) end

waiting = false
view = board.create(getAttachedGameContainer(), {guess = guess, back = leave})
wire.hello()
