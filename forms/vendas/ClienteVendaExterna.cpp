#include "forms/vendas/ClienteVendaExterna.h"

#include <utility>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesDocumentos.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

namespace {

// A text of the file as stored: the blanks that pad it taken off.
std::string Aparado(const std::string& Texto) { return Utf8::Apara(Texto); }

// True when a row of D holds exactly Valor in Campo.
bool TemValor(TKvClientDataSet& D, const char* Campo, const std::string& Valor) {
  bool Achou = false;
  D.PercorreRegistros(true, [&](bool& Para) {
    Achou = D.FieldByName(Campo).AsString() == Valor;
    Para = Achou;
  });
  return Achou;
}

bool TemInteiro(TKvClientDataSet& D, const char* Campo, int Valor) {
  bool Achou = false;
  D.PercorreRegistros(true, [&](bool& Para) {
    Achou = D.FieldByName(Campo).AsInteger() == Valor;
    Para = Achou;
  });
  return Achou;
}

}  // namespace

TClienteVendaExterna::TClienteVendaExterna() {
  if (TDMClient* Cliente = DMClient()) ShCVendaRemota.ParentConnection = &Cliente->SCGeralLoja;
  ShCVendaRemota.ChildName = "DMVendaRemota";
  cdsEntidades.RemoteServer = &ShCVendaRemota;
  cdsEntidades.ProviderName = "dspCadClientes";
  cdsEntidades.CriaCampo("CalcTelefone1", TFieldType::ftString, TFieldKind::fkInternalCalc, 15);
  cdsEntidades.CriaCampo("CalcTelefone2", TFieldType::ftString, TFieldKind::fkInternalCalc, 15);
}

// The state table read again, and the customer packet of the file's document.
void TClienteVendaExterna::Abre(const VendaExterna::TClienteArquivo& Arquivo) {
  Fecha();
  TKvClientDataSet& Estados = DMKovraLoja()->cdsEstados;
  Estados.Close();
  Estados.Abre();
  cdsEntidades.FetchParams();
  KvAmbiente().AtribuiParamEmpresa(cdsEntidades.Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  const auto Documento = [](const std::string& Texto) { return Texto.empty() ? TValor() : TValor::Texto(Texto); };
  cdsEntidades.Params.ParamByName("sCNPJ").Value = Documento(Arquivo.PessoaJuridica ? Arquivo.Cnpj : "");
  cdsEntidades.Params.ParamByName("sCPF").Value = Documento(Arquivo.PessoaJuridica ? "" : Arquivo.Cpf);
  cdsEntidades.Abre();
  for (auto [D, Nivel] : {std::pair{&cdsEnderecos, "QEnderecos"}, std::pair{&cdsTelefones, "QTelefones"},
                          std::pair{&cdsInternet, "QInternet"}, std::pair{&cdsVendedoresCliente, "QVendedores"},
                          std::pair{&cdsClientes, "QClientes"}, std::pair{&cdsContatos, "QContatos"}})
    D->SetDataSetField(&cdsEntidades.FieldByName(Nivel));
}

void TClienteVendaExterna::Le(const VendaExterna::TClienteArquivo& Arquivo, int Vendedor) {
  Abre(Arquivo);
  if (cdsEntidades.IsEmpty()) {
    const bool Valido = Arquivo.PessoaJuridica ? ValidaCnpj(Arquivo.Cnpj) : ValidaCpf(Arquivo.Cpf);
    if (!Valido) {
      Fecha();
      throw EVEZuException(Arquivo.PessoaJuridica ? "CNPJ do cliente inválido: " + Arquivo.Cnpj
                                                  : "CPF do cliente inválido: " + Arquivo.Cpf);
    }
  }
  LeEntidade(Arquivo);
  LeEndereco(Arquivo);
  const std::string Email1 = Aparado(Arquivo.Email1), Email2 = Aparado(Arquivo.Email2);
  if (Email1 == Email2) {
    AcrescentaEmail(Email1, true, true);
  } else {
    AcrescentaEmail(Email1, true, false);
    AcrescentaEmail(Email2, false, true);
  }
  AcrescentaContato(Aparado(Arquivo.NomeContato), Aparado(Arquivo.EmailContato));
  LigaVendedor(Vendedor);
}

// A new customer takes the registration's defaults and the company scope;
// one found keeps every field the file does not name.
void TClienteVendaExterna::LeEntidade(const VendaExterna::TClienteArquivo& Arquivo) {
  TKvClientDataSet& E = cdsEntidades;
  if (E.IsEmpty()) {
    E.Append();
    E.FieldByName("PK").SetAsInteger(LeGenerator("G_Entidades"));
    for (const char* Campo : {"FK_SITUACAO", "FK_TIPOCONCEITO", "FK_TIPOBLOQUEIO", "FK_PAISES"})
      E.FieldByName(Campo).SetAsInteger(1);
    for (const char* Campo : {"FORNECEDOR", "TRANSPORTADORA", "DESPESA", "SIMPLESNACIONAL"})
      E.FieldByName(Campo).SetAsString("N");
    E.FieldByName("CLIENTE").SetAsString("S");
    E.FieldByName("DATACADASTRO").SetAsDateTime(Date());
    KvAmbiente().AtribuiCampoEmpresa(E, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  } else {
    E.First();
    E.Edit();
  }
  E.FieldByName("NOME").SetAsString(Aparado(Arquivo.Nome));
  E.FieldByName("NOMEREDUZIDO").SetAsString(Aparado(Arquivo.NomeReduzido));
  E.FieldByName("PESSOAJURIDICA").SetAsString(Arquivo.PessoaJuridica ? "S" : "N");
  if (Arquivo.PessoaJuridica) {
    E.FieldByName("CNPJ").SetAsString(Arquivo.Cnpj);
    E.FieldByName("INSCRICAOESTADUAL").SetAsString(Aparado(Arquivo.InscricaoEstadual));
  } else {
    E.FieldByName("CPF").SetAsString(Arquivo.Cpf);
  }
  E.FieldByName("CalcTelefone1").SetAsString(Aparado(Arquivo.Telefone1));
  E.FieldByName("CalcTelefone2").SetAsString(Aparado(Arquivo.Telefone2));
  E.Post();
}

// The main address: type 2 for a legal person, type 1 for a natural one,
// edited when the customer has it, else added.
void TClienteVendaExterna::LeEndereco(const VendaExterna::TClienteArquivo& Arquivo) {
  TKvClientDataSet& A = cdsEnderecos;
  if (A.IsEmpty()) {
    A.Append();
    A.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.Pk());
    A.FieldByName("FK_TIPOENDERECOS").SetAsInteger(Arquivo.PessoaJuridica ? 2 : 1);
  } else {
    A.First();
    A.Edit();
  }
  for (auto [Campo, Valor] : {std::pair{"ENDERECO", &Arquivo.Endereco}, std::pair{"NUMERO", &Arquivo.Numero},
                              std::pair{"COMPLEMENTO", &Arquivo.Complemento}, std::pair{"BAIRRO", &Arquivo.Bairro},
                              std::pair{"CIDADE", &Arquivo.Cidade}, std::pair{"CEP", &Arquivo.Cep}})
    A.FieldByName(Campo).SetAsString(Aparado(*Valor));
  TDMKovraLoja& Loja = *DMKovraLoja();
  A.FieldByName("CODIGOMUNICIPIO").SetAsInteger(Loja.CodigoIbgePorCep(Arquivo.Cep));
  if (Loja.cdsEstados.Locate("SIGLAESTADOS", {TValor::Texto(Aparado(Arquivo.Estado))}, {}))
    A.FieldByName("FK_ESTADOS").SetAsInteger(Loja.cdsEstados.FieldByName("PK").AsInteger());
  A.Post();
}

void TClienteVendaExterna::AcrescentaEmail(const std::string& Email, bool EmissaoNFe, bool Financeiro) {
  if (Email.empty() || TemValor(cdsInternet, "ENDERECOINTERNET", Email)) return;
  cdsInternet.Append();
  cdsInternet.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.Pk());
  cdsInternet.FieldByName("FK_TIPOENDERECOINTERNET").SetAsInteger(1);
  cdsInternet.FieldByName("ENDERECOINTERNET").SetAsString(Email);
  cdsInternet.FieldByName("EMISSAONFE").SetAsString(EmissaoNFe ? "S" : "N");
  cdsInternet.FieldByName("FINANCEIRO").SetAsString(Financeiro ? "S" : "N");
  cdsInternet.Post();
}

void TClienteVendaExterna::AcrescentaContato(const std::string& Nome, const std::string& Email) {
  if (Nome.empty() || TemValor(cdsContatos, "NOME", Nome)) return;
  cdsContatos.Append();
  cdsContatos.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.Pk());
  cdsContatos.FieldByName("NOME").SetAsString(Nome);
  cdsContatos.FieldByName("EMAIL").SetAsString(Email);
  cdsContatos.Post();
}

void TClienteVendaExterna::LigaVendedor(int Vendedor) {
  if (TemInteiro(cdsVendedoresCliente, "FK_VENDEDORES", Vendedor)) return;
  cdsVendedoresCliente.Append();
  cdsVendedoresCliente.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.Pk());
  cdsVendedoresCliente.FieldByName("FK_VENDEDORES").SetAsInteger(Vendedor);
  cdsVendedoresCliente.Post();
}

void TClienteVendaExterna::AcrescentaTelefones() {
  for (const char* Campo : {"CalcTelefone1", "CalcTelefone2"}) {
    const std::string Telefone = cdsEntidades.FieldByName(Campo).AsString();
    if (Telefone.empty() || TemValor(cdsTelefones, "TELEFONE", Telefone)) continue;
    cdsTelefones.Append();
    cdsTelefones.FieldByName("FK_ENTIDADES").SetAsInteger(cdsEntidades.Pk());
    cdsTelefones.FieldByName("FK_TIPOTELEFONE").SetAsInteger(2);
    cdsTelefones.FieldByName("TELEFONE").SetAsString(Telefone);
    cdsTelefones.Post();
  }
}

void TClienteVendaExterna::Fecha() { cdsEntidades.Close(); }

LeiturasPedidoVenda::TClientePedido TClienteVendaExterna::ClienteDoPacote() {
  LeiturasPedidoVenda::TClientePedido C;
  C.PessoaJuridica = cdsEntidades.FieldByName("PESSOAJURIDICA").AsString() == "S";
  if (cdsClientes.Active() && !cdsClientes.IsEmpty()) {
    cdsClientes.First();
    C.MotivoIsencaoIcms = cdsClientes.FieldByName("FK_MOTIVOISENCAOICMS").AsInteger();
    C.ConsumidorFinal = cdsClientes.FieldByName("CONSUMIDORFINAL").AsString();
    C.ContribuinteIcms = cdsClientes.FieldByName("CONTRIBUINTEICMS").AsString();
  }
  return C;
}

void TClienteVendaExterna::LimpaDocumentosDoOutroTipo() {
  TKvClientDataSet& E = cdsEntidades;
  const bool Juridica = E.FieldByName("PESSOAJURIDICA").AsString() == "S";
  if (!E.EmEdicao()) E.Edit();
  static const std::vector<const char*> DaPessoaFisica{"CPF", "RG"},
      DaPessoaJuridica{"CNPJ", "INSCRICAOESTADUAL", "INSCRICAOCCM"};
  for (const char* Campo : Juridica ? DaPessoaFisica : DaPessoaJuridica)
    if (!E.FieldByName(Campo).IsNull()) E.FieldByName(Campo).Clear();
}
