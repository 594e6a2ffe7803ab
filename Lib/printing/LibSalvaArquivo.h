#pragma once
// The dialog that asks for the name of a file to write: the name, the kinds
// of the filter ("Descrição|*.ext|..."), Salvar and Cancelar.
#include <string>

#include "platform/ui/Forms.h"

class TLibSalvaArquivo : public TForm {
  KV_CLASSE
public:
  TLibSalvaArquivo(TComponent* AOwner, const std::string& Titulo, const std::string& Filtro, int IndiceFiltro,
                   const std::string& ExtensaoPadrao, const std::string& NomeSugerido);

  TLabel* LbNome;
  TEdit* EDNome;
  TLabel* LbTipo;
  TComboBox* CBTipo;
  TButton* BtnSalvar;
  TButton* BtnCancelar;

  // The name typed, with the chosen kind's extension when it has none;
  // relative names are taken from the current folder.
  std::string Arquivo() const;

private:
  std::vector<std::string> FExtensoes;  // of each kind, without the dot; "*" any
  std::string FExtensaoPadrao;
};

// Shows the dialog until a name is accepted: a new file's name, or an
// existing one the user agrees to overwrite (then deleted). False when the
// dialog is cancelled.
bool SalvaArquivoSobrepondo(TLibSalvaArquivo& Dialogo, std::string& Arquivo);
