#pragma once
// "Consulta Dados do Cliente da Nota de Saída": the customer's data as one
// invoice keeps them (dspDadosClientesNF of DMCadNotaSaida), shown locked
// and changed through "A&ltera" and "&Confirma" while the fiscal service
// does not have the invoice.
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbEditChar;

class TDadosClienteNotaSaida : public TForm {
  KV_CLASSE
public:
  TDadosClienteNotaSaida(TComponent* AOwner, int PkNota);

  TKvSharedConnection ShCNotaSaida;
  TKvClientDataSet cdsDadosClientes;
  TDataSource dsDadosClientes{&cdsDadosClientes};
  TKvDbEditChar* DBEdNomeCliente = nullptr;
  TKvDbEditChar* DBEdCnpj = nullptr;
  TKvDbEditChar* DBEdInscEstadual = nullptr;
  TKvDbEditChar* DBEdCpf = nullptr;
  TKvDbEditChar* DBEdRG = nullptr;
  TKvDbEditChar* DBEdTelefone = nullptr;
  TKvDbEditChar* DBEdFax = nullptr;
  TKvDbEditChar* DBEdEmail = nullptr;
  TButton* BtnAltera = nullptr;
  TButton* BtnCancela = nullptr;
  TButton* BtnConfirma = nullptr;
  TButton* BtnFechar = nullptr;

private:
  // The fields locked (browsing) or open to typing.
  void Trava(bool Travado);
  void Altera();
  void Cancela();
  void Confirma();
  std::vector<TKvDbEditChar*> Edits() const;
  int FPkNota;
};

// Shows the customer data of the invoice PkNota and lets the user change it.
void AbreDadosClienteNotaSaida(TComponent* Dono, int PkNota);
