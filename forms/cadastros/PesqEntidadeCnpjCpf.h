#pragma once
// The first step of inserting a customer, supplier or carrier: the CNPJ or
// CPF typed is searched among the entities of the company scope, and a CNPJ
// may fetch the company's registration from the federal revenue's CNPJ query
// so that the new record starts filled.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditCnpjCpf.h"
#include "Lib/core/KvClientDataSet.h"
#include "fiscal/core/ConsultaCNPJ.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

// What the CNPJ query answered for a new entity; empty when it was not used.
struct TDadosReceitaFederal {
  std::string RazaoSocial, Fantasia, Endereco, Numero, Complemento, Bairro, Cidade, UF, CEP;
  int CodigoIbge = 0;
};

// The CNPJ query's dialog: the captcha image, its text and the company's card.
class TConsultaDadosReceitaFederal : public TForm {
  KV_CLASSE
public:
  // The query site is the client settings' [ConsultaCNPJ] Url.
  TConsultaDadosReceitaFederal(TComponent* AOwner, const std::string& Documento);

  TVEZuConsultaCNPJ Consulta;
  TImage* ImCaptcha;
  TKvEditChar* EdCaptcha;
  TKvEditCnpjCpf* EdDocumento;
  TEdit *EdRazaoSocial, *EdAbertura, *EdFantasia, *EdEndereco, *EdNumero, *EdComplemento, *EdBairro, *EdCidade,
      *EdUF, *EdCEP, *EdSituacao;
  TButton *BtnAtualizaCaptcha, *BtnConsulta, *BtnConfirma, *BtnCancela;

  // A new captcha image; the captcha text cleared and focused.
  void AtualizaCaptcha();
  // The captcha required; the card shown, or the query's error.
  void Consultar();
  // Confirmed when the query gave a company name.
  bool Confirmado() const { return FConfirmado; }

private:
  bool FConfirmado = false;
};

class TPesqEntidadeCnpjCpf : public TForm {
  KV_CLASSE
public:
  // Kind "C" customer, "T" carrier, any other supplier.
  TPesqEntidadeCnpjCpf(TComponent* AOwner, const std::string& Tipo);

  TKvSharedConnection ShCPesquisa;
  TKvClientDataSet cdsPesqEntidadeCnpjCpf;
  TKvEditCnpjCpf* EdCnpjCpf;
  TLabel* LbLocalizado;
  TLabel* LbEntidade;
  TCheckBox *CkCliente, *CkFornecedor, *CkTransportadora, *CkDespesa;
  TButton *BtnPesquisa, *BtnReceita, *BtnConfirma, *BtnCancela;

  // The entities of the scope with the document typed, in the edit's mode.
  void Pesquisa();
  void ConsultaReceita();
  // A document typed but not searched is searched first.
  void Confirma();

  // The answers once confirmed.
  std::string Documento() const { return EdCnpjCpf->Text(); }
  int Pk() const;
  bool TemPapel() const;
  const TDadosReceitaFederal& DadosReceita() const { return FDados; }

private:
  void LimpaResultado();
  std::string FTipo;
  std::string FPesquisado;  // the document of the search shown
  bool FTemResultado = false;
  TDadosReceitaFederal FDados;
};

// True when the user confirmed; the document as typed (with its
// punctuation), the CNPJ query's data, whether the entity found already
// plays the kind's role, and the key of the entity found (0 none).
bool AbrePesqEntidadeCnpjCpf(TComponent* Dono, const std::string& Tipo, std::string& Documento,
                             TDadosReceitaFederal& Dados, bool& TemPapel, int& Pk);

// True when the user confirmed a query that gave a company name. A trade
// name empty or of "*" only becomes the name's first 30 characters; a
// complement of "*" only becomes empty.
bool AbreConsultaDadosReceitaFederal(TComponent* Dono, const std::string& Documento, std::string& RazaoSocial,
                                     std::string& Cep, std::string& Estado, std::string& Municipio,
                                     std::string& Bairro, std::string& Complemento, std::string& Numero,
                                     std::string& Endereco, std::string& Fantasia);
