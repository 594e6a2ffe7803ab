#pragma once
// The refusals that the server answers and the client shows in the same
// words: a form's operation right, a record number whose counter another
// save holds, and a command text that is not a named request of the provider.

// The operation kinds of a form's rights, as the rights procedures number
// them (the authorising user's iTipoOperacao).
namespace TipoDireito {
constexpr int Inclui = 0, Altera = 1, Acesso = 2, Exclui = 3, Imprime = 4;
}

inline constexpr const char* MensagemSemDireito =
    "Usuário sem Direito.  Entre em contato com o Administrador do Sistema.";

inline constexpr const char* MensagemContadorOcupado =
    "A numeração automática do registro está sendo usada por outra gravação. Tente gravar novamente.";

inline constexpr const char* MensagemTextoRecusado =
    "Comando não permitido: o servidor não executa SQL do cliente; as leituras e gravações passam pelas definições "
    "do servidor.";
