#pragma once
// The lot result of the GNRE portal ("TResultLote_GNRE"): in layout 1.00 a
// positional text of header, guide and rejection lines; in layout 2.00 the
// XML guides with their rejection reasons.
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ListaDona.h"
#include "fiscal/gnre/GuiaPosicional.h"

struct TGuiaCollectionItem : TDadosGuia {
  bool OrigemXml = false;
  std::string XmlGuia;      // layout 2.00: the guide as its own document
  std::string ArquivoGuia;  // the file the guide was saved under
  std::string LinhaTexto;   // layout 1.00: the whole line
};

using TGuiaCollection = TListaDona<TGuiaCollectionItem>;
using TRejeicaoGuiaCollectionItem = TRejeicaoGuia;
using TRejeicaoGuiaCollection = TListaDona<TRejeicaoGuiaCollectionItem>;

class TTResultLote_GNRE {
public:
  TLeitor Leitor;  // holds the answer
  TdfTipoAmbiente ambiente = taProducao;
  std::string numeroRecibo;
  int codigo = 0;
  std::string descricao;
  std::string resultado;
  TInfoCabec InfoCabec;
  TGuiaCollection Guias;
  TRejeicaoGuiaCollection Rejeicoes;

  // False when the root is missing, or, in a positional text, when a line
  // does not read (the lines before it are kept).
  bool LeXml();
  bool LeResultadoTexto();
  bool LeResultadoXml();

private:
  void LeSituacao();
};
