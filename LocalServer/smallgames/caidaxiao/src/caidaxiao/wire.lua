-- The game's messages on the attached channel: a number and the fields of the wire format.
local pb = require('pb')

local wire = {
  GAME_ID = 101,
  HELLO = 1,   -- {1 token}                       -> STATE
  STATE = 2,   -- {1 streak, 2 best}
  GUESS = 3,   -- {1 token, 2 choice}             -> RESULT
  RESULT = 4,  -- {1..3 dice, 4 won, 5 streak, 6 best}
  REFUSED = 9, -- {1 reason}
  BIG = 1,
  SMALL = 2,
}

function wire.send(id, fields)
  sendTcpMessage(id, pb.encode(fields), wire.GAME_ID)
end

function wire.hello()
  wire.send(wire.HELLO, {{1, 'string', getAttachedGameSession()}})
end

function wire.guess(choice)
  wire.send(wire.GUESS, {{1, 'string', getAttachedGameSession()}, {2, 'varint', choice}})
end

function wire.read(body)
  return pb.fields(body) or {}
end

return wire
