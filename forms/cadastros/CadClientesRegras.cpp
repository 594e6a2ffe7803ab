#include "forms/cadastros/CadClientesRegras.h"

#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesDocumentos.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasClientes {

namespace {

constexpr int Brasil = 1;
constexpr size_t TamanhoNomeReduzido = 30;

std::string FNomeNaEntrada;
// The CNPJ the user confirmed for this record (or found on starting an alteration).
std::string FCnpjAceito;

bool Editando(const TClientDataSet& D) { return D.State() != TDataSetState::dsBrowse; }

void Habilita(TWinControl* C, bool Habilitado) {
  if (C) C->SetEnabled(Habilitado);
}

// The CODIGO of the static table's row whose key the field holds; 0 when none.
int CodigoDoTipo(const TField& Campo, const std::string& Tabela) {
  if (Campo.IsNull()) return 0;
  const TValor Codigo = ValorCampoPorPk(Tabela, "CODIGO", Campo.AsInteger());
  return Codigo.EhInteiro() ? static_cast<int>(Codigo.ComoInteiro()) : 0;
}

// The rows of the company scope as the duplicate checks see them: the
// company's own and its group's.
std::string CondicaoEscopo() {
  const TKvAmbiente& A = KvAmbiente();
  return "(FK_EMPRESAS = " + std::to_string(A.PkEmpresa()) + " or FK_GRUPOEMPRESAS = " +
         std::to_string(A.PkGrupoEmpresas) + ")";
}

void GravaDetalheInterrompido(TTelaGenerica& Tela, const std::string& Detalhe) {
  if (auto* B = Tela.Detalhe(Detalhe)->Barra->BotaoGrava()) B->InterrompeProcesso();
}

}  // namespace

void NovoCliente(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("DataCadastro").SetAsDateTime(Date());
  const TField& Situacao = CampoConfiguracaoLoja("FK_SituacaoEntidades");
  D.FieldByName("Fk_Situacao").SetAsInteger(Situacao.IsNull() || Situacao.AsInteger() == 0 ? 1 : Situacao.AsInteger());
  const TField& Limite = CampoConfiguracaoLoja("LimiteCreditoPadrao");
  if (!Limite.IsNull()) D.FieldByName("LimiteCredito").SetValue(Limite.Value());
  D.FieldByName("PessoaJuridica").SetAsString(CampoConfiguracaoLoja("ClienteDefaultJuridico").AsString() == "S" ? "S"
                                                                                                                 : "N");
  TravaPorRegistro(Tela);
}

void TravaPorRegistro(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active()) return;
  const bool Edita = Editando(D);
  const bool Juridica = D.FieldByName("PessoaJuridica").AsString() == "S";
  for (const char* Campo : {"CNPJ", "InscricaoEstadual", "InscricaoCCM"}) Habilita(Tela.ControleDoCampo(Campo), Edita && Juridica);
  for (const char* Campo : {"CPF", "RG"}) Habilita(Tela.ControleDoCampo(Campo), Edita && !Juridica);

  const bool NoBrasil = D.FieldByName("Fk_Paises").AsInteger() == Brasil;
  TField& Estrangeiro = D.FieldByName("DocumentoEstrangeiro");
  if (Edita && NoBrasil && !Estrangeiro.AsString().empty()) Estrangeiro.Clear();
  Habilita(Tela.ControleDoCampo("DocumentoEstrangeiro"), Edita && !NoBrasil);
  TTelaGenerica::TDetalhe& Enderecos = *Tela.Detalhe("ClienteEndereco");
  const bool EditaEndereco = Editando(Enderecos.DataSet);
  for (const char* Campo : {"CIDADE", "CODIGOMUNICIPIO"})
    Habilita(Enderecos.Controles.at(Campo), EditaEndereco && NoBrasil);

  const bool Bloqueado = CodigoDoTipo(D.FieldByName("Fk_TipoBloqueio"), "TIPOBLOQUEIOENTIDADES") != 1;
  for (const char* Campo : {"DataBloqueio", "ObservacaoBloqueio"}) {
    if (Edita && !Bloqueado && !D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
    Habilita(Tela.ControleDoCampo(Campo), Edita && Bloqueado);
  }
}

void LigaBarra(TTelaGenerica& Tela) {
  TKvToolBar& Barra = Tela.Barra();
  Barra.OnAfterModoEdicao = [&Tela, &Barra, Anterior = Barra.OnAfterModoEdicao](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    if (Barra.Modo() == 1) FCnpjAceito.clear();
    if (Barra.Modo() == 2) FCnpjAceito = Tela.DataSet().FieldByName("CNPJ").AsString();
    TravaPorRegistro(Tela);
  };
  TravaPorRegistro(Tela);
}

void GuardaNome(TTelaGenerica& Tela) { FNomeNaEntrada = Tela.DataSet().FieldByName("Nome").AsString(); }

void NomeFantasia(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  TField& Reduzido = D.FieldByName("NomeReduzido");
  const std::string Atual = Reduzido.AsString();
  if (Atual.empty() || Atual == Utf8::Copia(FNomeNaEntrada, 0, TamanhoNomeReduzido))
    Reduzido.SetAsString(Utf8::Copia(D.FieldByName("Nome").AsString(), 0, TamanhoNomeReduzido));
}

void ConfereCpf(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const std::string Cpf = D.FieldByName("CPF").AsString();
  std::string Digitos;
  for (char C : Cpf)
    if (C >= '0' && C <= '9') Digitos += C;
  if (Digitos.empty()) return;
  if (!ValidaCpf(Cpf)) {
    Mensagem("C.P.F. inválido . . .", 1);
    return Tela.MantemFoco();
  }
  std::vector<std::string> Outro;
  if (!ExisteCodigo("ENTIDADES", "CPF", Cpf,
                    "PK <> " + std::to_string(D.FieldByName("Pk").AsInteger()) + " and " + CondicaoEscopo(),
                    "CODIGO;NOME", &Outro, true))
    return;
  Mensagem("Já existe um Clientes com este CPF. " + Outro.at(0) + " - " + Outro.at(1), 1);
  Tela.MantemFoco();
}

void ConfereCnpj(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const std::string Cnpj = D.FieldByName("CNPJ").AsString();
  if (Cnpj.find_first_of("0123456789") == std::string::npos || Cnpj == FCnpjAceito) return;
  std::vector<std::string> Outro;
  if (!ExisteCodigo("ENTIDADES", "CNPJ", Cnpj,
                    "PK <> " + std::to_string(D.FieldByName("Pk").AsInteger()) + " and CLIENTE = 'S' and " +
                        CondicaoEscopo(),
                    "CODIGO;NOME", &Outro, true))
    return;
  if (Mensagem("Já existe um Cliente/Fornecedor/Transportadora com este CNPJ. \n" + Outro.at(0) + " - " +
                   Outro.at(1) + "\nConfirma este CNPJ ?",
               3, bmNao) == mrYes) {
    FCnpjAceito = Cnpj;
    return;
  }
  Tela.MantemFoco();
}

void NovoEnderecoInternet(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsClienteEnderecoInternet");
  D.FieldByName("EmissaoNFe").SetAsString("N");
  D.FieldByName("Financeiro").SetAsString("N");
}

void NovoContato(TTelaGenerica& Tela) {
  Tela.DataSetPorNome("cdsClienteContatos")->FieldByName("Padrao").SetAsString("N");
}

void NovaContaCorrente(TTelaGenerica& Tela) {
  Tela.DataSetPorNome("cdsContasCorrente")->FieldByName("Ativo").SetAsString("S");
}

void ContatoPadrao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = *Tela.DataSetPorNome("cdsClienteContatos");
  if (!Editando(D) || D.FieldByName("Padrao").AsString() != "S") return;
  std::vector<int> Outros;
  {
    // The row being edited is posted first, so that the others can be read.
    D.Post();
    const int Posicao = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      if (D.RecNo() != Posicao && D.FieldByName("Padrao").AsString() == "S") Outros.push_back(D.RecNo());
    D.SetRecNo(Posicao);
  }
  if (Outros.empty()) return;
  if (Mensagem("Deseja mudar o contato padrão ?", 3, bmNao) != mrYes) {
    D.Edit();
    D.FieldByName("Padrao").SetAsString("N");
    return GravaDetalheInterrompido(Tela, "ClienteContatos");
  }
  const int Posicao = D.RecNo();
  for (const int Outro : Outros) {
    D.SetRecNo(Outro);
    D.Edit();
    D.FieldByName("Padrao").SetAsString("N");
    D.Post();
  }
  D.SetRecNo(Posicao);
}

void ConfereGravacao(TTelaGenerica& Tela) {
  auto Para = [&Tela](const std::string& Texto, const std::string& Detalhe) {
    Mensagem(Texto, 1);
    if (auto* Paginas = dynamic_cast<TPageControl*>(Tela.FindComponent("PageControl")))
      if (auto* Principal = dynamic_cast<TTabSheet*>(Tela.FindComponent("TabPrincipal")))
        Paginas->SetActivePage(Principal);
    if (auto* Inclue = Tela.Detalhe(Detalhe)->Barra->BotaoInclue()) Inclue->SetFocus();
    dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
  };
  if (CampoConfiguracaoLoja("TelefoneObrigatorioCliente").AsString() == "S" &&
      Tela.DataSetPorNome("cdsClienteTelefone")->IsEmpty())
    return Para("Nenhum telefone informado.", "ClienteTelefone");
  if (CampoConfiguracaoLoja("EmailObrigatorioCliente").AsString() == "S" &&
      Tela.DataSetPorNome("cdsClienteEnderecoInternet")->IsEmpty())
    return Para("Nenhum email informado.", "ClienteEnderecoInternet");
  TKvClientDataSet& D = Tela.DataSet();
  if (D.FieldByName("PessoaJuridica").AsString() == "N") {
    for (const char* Campo : {"CNPJ", "InscricaoEstadual", "InscricaoCCM"})
      if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
    return;
  }
  for (const char* Campo : {"CPF", "RG"})
    if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
  // A company keeps no personal complement.
  TKvClientDataSet Complemento;
  Complemento.SetDataSetField(&D.FieldByName("QComplementoCliente"));
  while (!Complemento.IsEmpty()) Complemento.Delete();
}

}  // namespace RegrasClientes
