// The customer form over a real database, driven by component names: a new
// customer's defaults, the trade name following the name, the document and
// code checks within the company scope, the country's locks, the contacts'
// single default and the checks of the save.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

class CadClientes : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
                    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
                    // A supplier of the group and an entity of a company outside it.
                    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FORNECEDOR, PESSOAJURIDICA,"
                    " FK_GRUPOEMPRESAS, CPF) values (50, 50, 'FORNECEDOR DO GRUPO', 'FORN', 'N', 'S', 'N', 1,"
                    " '111.444.777-35')",
                    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_EMPRESAS, CPF)"
                    " values (60, 60, 'DE OUTRA EMPRESA', 'OUTRA', 'S', 'N', 3, '529.982.247-25')"});
    RecarregaConfiguracaoLoja();
  }
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Abre(int Chave = 0) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadClientes"));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }
  // The field typed and its edit left.
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Valor) {
    TWinControl* Controle = Tela.ControleDoCampo(Nome);
    ASSERT_NE(Controle, nullptr) << Nome;
    if (Controle->OnEnter) Controle->OnEnter(Controle);
    Campo(Tela, Nome).SetAsString(Valor);
    if (Controle->OnExit) Controle->OnExit(Controle);
  }
  static void IncluiItem(TTelaGenerica& Tela, const std::string& Detalhe,
                         const std::vector<std::pair<std::string, std::string>>& Valores) {
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
    if (!D.Barra->EditandoItem()) D.Barra->Botao(TB::bInclue)->Click();
    for (const auto& [Nome, Valor] : Valores) D.DataSet.FieldByName(Nome).SetAsString(Valor);
    D.Barra->Botao(TB::bGrava)->Click();
    // Saving an insert starts the next one.
    if (D.Barra->EditandoItem() && D.DataSet.State() == TDataSetState::dsInsert) D.Barra->Botao(TB::bCancela)->Click();
  }
  // A new customer with the required fields.
  std::unique_ptr<TTelaGenerica> NovoCliente(const std::string& Nome) {
    auto Tela = Abre();
    Clica(*Tela, "BtnInclue");
    Campo(*Tela, "Codigo").SetAsInteger(7);
    Digita(*Tela, "Nome", Nome);
    return Tela;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(CadClientes, NovoClienteComOsPadroesDaLoja) {
  const struct {
    const char* Configuracao;
    const char* Pessoa;
    int Situacao;
  } Casos[] = {
      {"CLIENTEDEFAULTJURIDICO = 'S', FK_SITUACAOENTIDADES = null", "S", 1},
      {"CLIENTEDEFAULTJURIDICO = 'N', FK_SITUACAOENTIDADES = 2", "N", 2},
  };
  Sessao.Executa({"insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Configuracao);
    Configura(C.Configuracao);
    auto Tela = Abre();
    Clica(*Tela, "BtnInclue");
    EXPECT_EQ(Campo(*Tela, "PessoaJuridica").AsString(), C.Pessoa);
    EXPECT_EQ(Campo(*Tela, "Fk_Situacao").AsInteger(), C.Situacao);
    EXPECT_EQ(Campo(*Tela, "Cliente").AsString(), "S");
    EXPECT_EQ(Campo(*Tela, "Fk_TipoConceito").AsInteger(), 2);
    EXPECT_EQ(Campo(*Tela, "Fk_TipoBloqueio").AsInteger(), 1);
    EXPECT_EQ(Campo(*Tela, "Fk_Paises").AsInteger(), 1);
    EXPECT_EQ(Campo(*Tela, "SimplesNacional").AsString(), "N");
    EXPECT_EQ(Campo(*Tela, "DataCadastro").AsDateTime(), Date());
    // The group owns a customer of a company in a group.
    EXPECT_EQ(Campo(*Tela, "Fk_GrupoEmpresas").AsInteger(), 1);
    EXPECT_TRUE(Campo(*Tela, "Fk_Empresas").IsNull());
    EXPECT_GT(Campo(*Tela, "Pk").AsInteger(), 0);
    Clica(*Tela, "BtnCancela");
  }
}

TEST_F(CadClientes, NomeFantasiaSegueOsTrintaPrimeirosCaracteresDoNome) {
  auto Tela = NovoCliente("COMÉRCIO DE FERRAGENS E PARAFUSOS SÃO JOÃO LTDA");
  EXPECT_EQ(Campo(*Tela, "NomeReduzido").AsString(), "COMÉRCIO DE FERRAGENS E PARAFU");
  Digita(*Tela, "Nome", "FERRAGENS SÃO JOÃO");
  EXPECT_EQ(Campo(*Tela, "NomeReduzido").AsString(), "FERRAGENS SÃO JOÃO");
  Campo(*Tela, "NomeReduzido").SetAsString("SÃO JOÃO");
  Digita(*Tela, "Nome", "FERRAGENS SÃO JOÃO LTDA");
  EXPECT_EQ(Campo(*Tela, "NomeReduzido").AsString(), "SÃO JOÃO");
}

TEST_F(CadClientes, CpfDeOutraEntidadeDoEscopoRecusado) {
  const struct {
    const char* Cpf;
    const char* Mensagem;
  } Casos[] = {
      // A supplier's CPF is refused as well.
      {"111.444.777-35", "Já existe um Clientes com este CPF. 50 - FORNECEDOR DO GRUPO"},
      {"111.444.777-00", "C.P.F. inválido . . ."},
      // Of a company outside the group: not seen.
      {"529.982.247-25", ""},
  };
  auto Tela = NovoCliente("PESSOA");
  Campo(*Tela, "PessoaJuridica").SetAsString("N");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cpf);
    const size_t Antes = Roteiro.Textos().size();
    Digita(*Tela, "CPF", C.Cpf);
    const auto Textos = Roteiro.Textos();
    if (*C.Mensagem) {
      ASSERT_EQ(Textos.size(), Antes + 1);
      EXPECT_EQ(Textos.back(), C.Mensagem);
    } else {
      EXPECT_EQ(Textos.size(), Antes);
    }
  }
}

TEST_F(CadClientes, PaisEstrangeiroLiberaDocumentoETravaMunicipio) {
  auto Tela = NovoCliente("IMPORTADORA");
  TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("ClienteEndereco");
  Enderecos.Barra->Botao(TB::bInclue)->Click();
  const struct {
    int Pais;
    bool Estrangeiro;
  } Casos[] = {{2, true}, {1, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pais);
    Campo(*Tela, "DocumentoEstrangeiro").SetAsString("P-123");
    Digita(*Tela, "Fk_Paises", std::to_string(C.Pais));
    EXPECT_EQ(Tela->ControleDoCampo("DocumentoEstrangeiro")->Enabled(), C.Estrangeiro);
    EXPECT_EQ(Campo(*Tela, "DocumentoEstrangeiro").AsString(), C.Estrangeiro ? "P-123" : "");
    for (const char* Campo : {"CIDADE", "CODIGOMUNICIPIO"})
      EXPECT_EQ(Enderecos.Controles.at(Campo)->Enabled(), !C.Estrangeiro) << Campo;
  }
}

TEST_F(CadClientes, UmSoContatoPadrao) {
  const struct {
    const char* Resposta;
    const char* Padroes;
    bool Editando;
  } Casos[] = {{"Sim", "NS", false}, {"Não", "SN", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    auto Tela = NovoCliente("CONTATOS");
    const size_t Antes = Roteiro.Textos().size();
    IncluiItem(*Tela, "ClienteContatos", {{"Nome", "ANA"}, {"Padrao", "S"}});
    ASSERT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
    Roteiro.Responde(C.Resposta);
    IncluiItem(*Tela, "ClienteContatos", {{"Nome", "BIA"}, {"Padrao", "S"}});
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Deseja mudar o contato padrão ?");
    TTelaGenerica::TDetalhe& D = *Tela->Detalhe("ClienteContatos");
    EXPECT_EQ(D.Barra->EditandoItem(), C.Editando);
    if (C.Editando) {
      D.Barra->Botao(TB::bGrava)->Click();
      D.Barra->Botao(TB::bCancela)->Click();
    }
    std::string Padroes;
    for (D.DataSet.First(); !D.DataSet.Eof(); D.DataSet.Next()) Padroes += D.DataSet.FieldByName("Padrao").AsString();
    EXPECT_EQ(Padroes, C.Padroes);
    Clica(*Tela, "BtnCancela");
  }
}

TEST_F(CadClientes, TelefoneEEmailExigidosPelaLoja) {
  Configura("TELEFONEOBRIGATORIOCLIENTE = 'S', EMAILOBRIGATORIOCLIENTE = 'S'");
  auto Tela = NovoCliente("EXIGENTE");
  const struct {
    const char* Detalhe;
    std::vector<std::pair<std::string, std::string>> Item;
    const char* Mensagem;
  } Passos[] = {
      {"", {}, "Nenhum telefone informado."},
      {"ClienteTelefone", {{"FK_TipoTelefone", "2"}, {"Telefone", "(11)3333-4444"}}, "Nenhum email informado."},
      {"ClienteEnderecoInternet", {{"FK_TipoEnderecoInternet", "1"}, {"EnderecoInternet", "a@b.com.br"}}, ""},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Mensagem);
    if (*P.Detalhe) IncluiItem(*Tela, P.Detalhe, P.Item);
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    const auto Textos = Roteiro.Textos();
    if (*P.Mensagem) {
      ASSERT_EQ(Textos.size(), Antes + 1);
      EXPECT_EQ(Textos.back(), P.Mensagem);
      EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES where CODIGO = 7"), "0");
    } else {
      EXPECT_EQ(Textos.size(), Antes) << Textos.back();
    }
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADESTELEFONE T join ENTIDADES E on E.PK = T.FK_ENTIDADES"
                         " where E.CODIGO = 7 and T.PK is not null"),
            "1");
}

TEST_F(CadClientes, EmpresaPerdeOComplementoAoGravar) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO, CPF) values (70, 70, 'VIROU EMPRESA', 'EMPRESA', 'S', 'N', 1,"
                  " 1, 1, 1, '111.444.777-35')",
                  "insert into COMPLEMENTOENTIDADES (FK_ENTIDADES, NOMEMAE) values (70, 'JOANA')"});
  auto Tela = Abre(70);
  Clica(*Tela, "BtnAltera");
  Campo(*Tela, "PessoaJuridica").SetAsString("S");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from COMPLEMENTOENTIDADES where FK_ENTIDADES = 70"), "0");
  EXPECT_EQ(Sessao.Valor("select coalesce(CPF, '-') || PESSOAJURIDICA from ENTIDADES where PK = 70"), "-S");
}

TEST_F(CadClientes, CodigoDeOutraEntidadeDoEscopo) {
  auto Tela = Abre();
  const struct {
    int Codigo;
    bool Existe;
  } Casos[] = {{50, true}, {60, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Campo(*Tela, "Codigo").SetAsInteger(C.Codigo);
    Digita(*Tela, "Nome", "NOVO " + std::to_string(C.Codigo));
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    const auto Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + (C.Existe ? 1 : 0));
    if (C.Existe) EXPECT_EQ(Textos.back(), "Código já existe");
    EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES where CODIGO = " + std::to_string(C.Codigo) +
                           " and FK_GRUPOEMPRESAS = 1 and CLIENTE = 'S'"),
              C.Existe ? "0" : "1");
  }
}

TEST_F(CadClientes, CnpjDeOutroClientePerguntaUmaVez) {
  Sessao.Executa({"update ENTIDADES set CNPJ = '11.222.333/0001-81' where PK = 50",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS, CNPJ)"
                  " values (80, 80, 'CLIENTE DO GRUPO', 'CLI', 'S', 'S', 1, '45.997.418/0001-53')"});
  const char* const Pergunta =
      "Já existe um Cliente/Fornecedor/Transportadora com este CNPJ. \n80 - CLIENTE DO GRUPO\nConfirma este CNPJ ?";
  const struct {
    const char* Cnpj;
    const char* Resposta;  // empty: no question
  } Casos[] = {
      // Only a supplier has it.
      {"11.222.333/0001-81", ""},
      {"45.997.418/0001-53", "Não"},
      {"45.997.418/0001-53", "Sim"},
      // Accepted for the record.
      {"45.997.418/0001-53", ""},
  };
  auto Tela = NovoCliente("EMPRESA");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Cnpj) + " " + C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    if (*C.Resposta) Roteiro.Responde(C.Resposta);
    Digita(*Tela, "CNPJ", C.Cnpj);
    const auto Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + (*C.Resposta ? 1 : 0));
    if (*C.Resposta) EXPECT_EQ(Textos.back(), Pergunta);
  }
}
