#pragma once
// The folder chooser: the mounted file systems in place of drives, the
// folders of the one being chosen, and the folder typed or picked.
#include <string>

#include "platform/ui/Forms.h"

class TDirectoryDialog : public TForm {
  KV_CLASSE
public:
  explicit TDirectoryDialog(TComponent* AOwner);

  TLabel* LbDrive;
  TComboBox* DriveComboBox1;
  TLabel* LbDiretorio;
  // ".." (but at the root) and the folders inside the current one.
  TListBox* DirectoryListBox1;
  TEdit* EDiretorio;
  TButton* BtnSelecionar;
  TButton* BtnCancelar;

  const std::string& Diretorio() const { return FDiretorio; }
  // False, leaving the list as it was, when the folder does not exist.
  bool DefineDiretorio(const std::string& Pasta);
  bool ValidaDiretorio();
  const std::string& Escolhido() const { return FEscolhido; }

  void BtnSelecionarClick(TComponent* Sender);
  void BtnCancelarClick(TComponent* Sender);
  void DirectoryListBox1DblClick(TComponent* Sender);
  void DriveComboBox1Change(TComponent* Sender);

protected:
  void Resize() override;

private:
  std::string FDiretorio, FEscolhido;
};

// The chosen folder; empty when cancelled.
std::string AbreDirectoryDialog(const std::string& PastaInicial);
