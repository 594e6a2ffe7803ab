#pragma once
// The insert, change and delete rights a save asks of the forms that use
// its module (AcessoModulos.h): a module of several forms takes the right of
// any of them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct DefinicaoModulo;
struct DefinicaoProvedor;
struct TAcessoModulo;
struct TDelta;

// The operations of a delta: an inserted top row is an insert, a deleted
// one a delete, a modified one a change; a detail row inserted under an
// inserted row or deleted under a deleted one belongs to that operation,
// any other changed detail row is a change of its top row.
struct TOperacoesDelta {
  bool Inclui = false, Altera = false, Exclui = false;
};
TOperacoesDelta OperacoesDoDelta(const TDelta& Delta);

// The access entry of the module's class, through its property; nullptr when none.
const TAcessoModulo* AcessoDaClasse(std::string_view Classe);

// Whether the provider's saves are checked: the modules every user needs and
// the providers of the login, the consent and the session's own user keep
// their own rules.
bool ConfereOperacoes(const DefinicaoModulo& Modulo, const DefinicaoProvedor* Provedor);

// The user's right of an operation kind (TipoDireito) on a form (internal name).
using TDireitoOperacao = std::function<bool(const std::string& Form, int Tipo)>;

// MensagemSemDireito when an operation of the delta has no right on any form
// of the module; empty otherwise.
std::optional<std::string> OperacaoRecusada(const DefinicaoModulo& Modulo, const TDelta& Delta,
                                            const TDireitoOperacao& Direito);
