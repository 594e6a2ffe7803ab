#pragma once
// The transfer of an employee of another company of the group into the
// current company: the origin company, its employee still employed and the
// transfer date (the admission in the current company), run by the
// server's transfer procedure in one transaction.
#include <vector>

#include "Lib/controls/CLibComboBox.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelTransfereFuncionario : public TForm {
  KV_CLASSE
public:
  explicit TSelTransfereFuncionario(TComponent* AOwner);

  TKvSharedConnection ShCFuncionarios;
  TKvClientDataSet cdsTransfereFuncionario;

  TKvComboBox* CBEmpresaOrigem;
  TKvComboBox* CBFuncionario;
  TKvEditDate* EDTransferencia;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The other companies of the current company's group.
  void CarregaEmpresas();
  // The employees without dismissal of the origin company chosen.
  void CarregaFuncionarios();
  // The required controls, the date against the admission, then the
  // transfer; a refusal keeps the dialog open.
  void BtnConfirmaClick(TComponent* Sender);
  // The new employee's key while the transfer's answer is open, else 0.
  int Resultado();

private:
  struct TFuncionario {
    int Pk;
    TDateTime Admissao;
  };
  std::vector<int> FEmpresas;
  std::vector<TFuncionario> FFuncionarios;
};

// The key of the employee created in the current company; 0 when none.
int AbreSelTransfereFuncionario(TComponent* Dono);
