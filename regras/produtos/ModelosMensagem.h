#pragma once
// The ready texts of the standard invoice messages: legal remarks whose
// formula fragments, between "[[" and "]]", the invoice fills in.
#include <string>
#include <vector>

struct TModeloMensagem {
  std::string Caption;  // the menu item, with its "&"
  std::string Texto;
};

const std::vector<TModeloMensagem>& ModelosMensagem();

// The message being typed.
struct TMensagemDigitada {
  std::string DescricaoReduzida;
  std::string Descricao;
  int TipoMensagem = 1;
  std::string Referencia;
  std::string PermiteEditar = "N";
};

// Only kind 1 may allow editing the message; only kind 3 keeps a reference.
bool PermiteEditarHabilitado(int TipoMensagem);
bool ReferenciaHabilitada(int TipoMensagem);
// The kind's rule: what the kind does not allow is cleared.
void AplicaTipoMensagem(TMensagemDigitada& Mensagem);

// A template chosen: the caption (without "&") as the reduced description
// when it is empty, the text appended on lines of its own, kind 2 with its
// rule.
void AplicaModeloMensagem(TMensagemDigitada& Mensagem, const TModeloMensagem& Modelo);
