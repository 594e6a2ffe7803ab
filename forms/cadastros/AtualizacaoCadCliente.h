#pragma once
// The quick update of one customer while a document is prepared: its
// identification, default carrier, invoice e-mail and its principal,
// billing and delivery addresses, saved in one server transaction.
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TDisposicao;

class TAtualizacaoCadCliente : public TForm {
  KV_CLASSE
public:
  explicit TAtualizacaoCadCliente(TComponent* AOwner);

  // An address group: a one-row memory dataset with the source address's
  // key (0 none) and its edits.
  struct TGrupoEndereco {
    TKvClientDataSet cds;
    TDataSource ds{&cds};
    TGroupBox* Grupo = nullptr;
    TKvDbEditChar *DbECep = nullptr, *DbEEndereco = nullptr, *DbENumero = nullptr, *DbEComplemento = nullptr,
                  *DbEBairro = nullptr, *DbECidade = nullptr;
    TKvDbEditNum* DbECodigoMunicipio = nullptr;
    TKvDbLookupComboBox* DBLCEstado = nullptr;
    std::string Cep;  // on entering the postal code
  };

  TKvSharedConnection ShCClientes;
  TKvClientDataSet cdsEntidades;
  TDataSource dsEntidades{&cdsEntidades};
  TKvClientDataSet cdsEnderecos, cdsInternet;
  TGrupoEndereco Principal, Cobranca, Entrega;
  TKvClientDataSet cdsEmail;
  TDataSource dsEmail{&cdsEmail};

  TKvDbEditChar *DbECodigo, *DbENome, *DbENomeReduzido, *DbEInscricaoEstadual, *DbERG, *DbEEmail;
  TKvDbEditCnpjCpf *DbECnpj, *DbECpf;
  TKvDbLookupComboBox* DBLCTransportadora;
  TButton *BtnConfirma, *BtnCancela;

  // The customer in editing and the groups filled from its first address
  // of each type (the principal one 1 for a person, 2 for a company) and
  // its first e-mail for the NF-e. False when the customer is not found.
  bool Carrega(int PkCliente);
  // The person kind's documents and the principal group's title.
  void AjustaPessoa();
  // The required fields; each group written back to its address (updated,
  // deleted when its street was emptied, added when new), then one
  // transaction. True when saved (the dialog closes).
  bool Confirma();

private:
  void CriaGrupo(TGrupoEndereco& G, const std::string& Nome, const std::string& Caption, TDisposicao& Disposicao);
  void PreencheGrupo(TGrupoEndereco& G, int Tipo);
  void GravaGrupo(TGrupoEndereco& G, int Tipo);
  void GravaEmail();
  void ConfereCep(TGrupoEndereco& G);
  bool PessoaJuridica() const;
};

// Opens the customer for a quick update and shows the dialog; always true.
bool AbreAtualizacaoCadCliente(TComponent* Dono, int PkCliente);
