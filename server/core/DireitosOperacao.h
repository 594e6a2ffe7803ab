#pragma once
// The insert, change and delete rights a save asks of the forms that use
// its module (AcessoModulos.h): a module of several forms takes the right of
// any of them.
#include <map>
#include <optional>
#include <set>
#include <string>

struct DefinicaoModulo;
struct DefinicaoProvedor;
struct TDelta;
class TDireitosUsuario;

// The operations of a delta: an inserted top row is an insert, a deleted
// one a delete, a modified one a change; a detail row inserted under an
// inserted row or deleted under a deleted one belongs to that operation,
// any other changed detail row is a change of its top row.
struct TOperacoesDelta {
  bool Inclui = false, Altera = false, Exclui = false;
};
TOperacoesDelta OperacoesDoDelta(const TDelta& Delta);

// The consents of authorising users in a session: the forms (internal
// names in upper case) and the operation kinds granted on each.
using TConsentimentos = std::map<std::string, std::set<int>>;

// MensagemSemDireito when an operation of the delta has no right
// of the session's user, nor a consent, on any form of the module; empty
// otherwise, and for supervisors, the modules every user needs and the
// providers of the login, the consent and the session's own user, which
// keep their own rules.
std::optional<std::string> OperacaoRecusada(const DefinicaoModulo& Modulo, const DefinicaoProvedor* Provedor,
                                            const TDelta& Delta, TDireitosUsuario& Direitos,
                                            const TConsentimentos& Consentimentos);
// The same for a read or run of the provider's Operacao (none: never refused).
std::optional<std::string> OperacaoRecusada(const DefinicaoModulo& Modulo, const DefinicaoProvedor& Provedor,
                                            TDireitosUsuario& Direitos, const TConsentimentos& Consentimentos);
