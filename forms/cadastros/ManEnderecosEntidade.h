#pragma once
// The addresses of one entity of one group of types ("F" residential and
// commercial, "E" delivery and pick-up, "S" service): added and changed here,
// never deleted, and the one the user selects answered to the caller.
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;

// The address answered; empty (0 and empty texts) when none was selected.
struct TRecEnderecoEntidade {
  int TipoEndereco = 0;
  std::string Endereco, Numero, Complemento, Bairro, Municipio, UF, CEP;
  int CodigoIbge = 0;
  std::string CNPJ;
};

class TManEnderecosEntidade : public TForm {
  KV_CLASSE
public:
  TManEnderecosEntidade(TComponent* AOwner, int PkEntidade, const std::string& Tipo);

  TKvSharedConnection ShCEnderecos;
  TKvClientDataSet cdsEnderecoEntidade;
  TDataSource dsEnderecoEntidade{&cdsEnderecoEntidade};
  TKvDbGrid* GrdEnderecos;
  TKvDbLookupComboBox *DBLCTipoEndereco, *DBLCEstado;
  TKvDbEditChar *DbECep, *DbEEndereco, *DbENumero, *DbEComplemento, *DbEBairro, *DbECidade;
  TKvDbEditNum* DbECodigoMunicipio;
  TKvDbEditCnpjCpf* DbECnpj;
  TButton *BtnInclui, *BtnAltera, *BtnGrava, *BtnCancela, *BtnSeleciona, *BtnSair;

  // The entity's addresses of the kind.
  void Carrega();
  void Inclui();
  void Altera();
  // The required fields, then the row saved and read back.
  bool Grava();
  void Cancela();
  // While browsing: the current address selected and the form closed.
  void Seleciona();
  bool Selecionado() const { return FSelecionado; }
  TRecEnderecoEntidade Endereco() const;

  // The rights of the form: insert and alter.
  bool PodeIncluir = true, PodeAlterar = true;

private:
  void AtualizaBotoes();
  void GuardaCep();
  void ConfereCep();
  int FPkEntidade;
  std::string FTipo, FCep;
  bool FSelecionado = false;
};

// False without the access right (nothing shown) or when the user closed
// without selecting (the record emptied); true with the record filled.
bool AbreManEnderecosEntidade(TComponent* Dono, int PkEntidade, const std::string& Tipo,
                              TRecEnderecoEntidade& Endereco);
