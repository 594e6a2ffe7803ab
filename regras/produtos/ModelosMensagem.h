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
};

// A template chosen: the caption (without "&") as the reduced description
// when it is empty, the text appended on lines of its own, kind 2.
void AplicaModeloMensagem(TMensagemDigitada& Mensagem, const TModeloMensagem& Modelo);
