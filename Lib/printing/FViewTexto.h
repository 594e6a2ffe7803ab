#pragma once
// The text viewer: a produced text file, read-only, with a find and a
// print of its lines.
#include <string>

#include "platform/ui/Forms.h"

class TRichEdit;

class TFViewTexto : public TForm {
  KV_CLASSE
public:
  explicit TFViewTexto(TComponent* AOwner);

  TPanel* PnBotoes;
  TButton* BtnPesquisa;
  TButton* BtnImprime;
  TRichEdit* REArquivo;

  void CarregaArquivo(const std::string& Arquivo);
  // From the end of the selection (the start when none) to the end of the
  // text; the text found is selected. False, after "Sem mais ocorrencias...",
  // when there is none.
  bool Pesquisa(const std::string& Texto, bool PalavraInteira, bool DiferenciaMaiusculas);
  // The file's lines as a report, through the set-up dialog.
  void Imprime();

private:
  std::string FArquivo;
};

void AbreFViewTexto(TComponent* Dono, const std::string& Arquivo);

// The find dialog of the text viewer: each "&Localizar" searches once more.
class TLibPesquisaTexto : public TForm {
  KV_CLASSE
public:
  TLibPesquisaTexto(TComponent* AOwner, TFViewTexto& Visualizador);
  TEdit* EDTexto;
  TCheckBox* CKPalavraInteira;
  TCheckBox* CKMaiusculas;
  TButton* BtnLocalizar;
  TButton* BtnFechar;
};
