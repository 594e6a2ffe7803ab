// The companies and company groups over a real database: the trade name that
// follows the name, the company right, the way to the configuration, and the
// companies joining and leaving a group without being deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

class CadEmpresa : public ::testing::Test {
protected:
  explicit CadEmpresa(const std::string& Usuario = "ADMINISTRADOR") : Sessao(Usuario) {
    Sessao.Executa({
        "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro grupo')",
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'FILIAL', 1)",
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (3, 3, 'Sem grupo', 'SEM GRUPO')",
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (4, 4, 'Alheia', 'ALHEIA', 2)",
        // The state is a required field of the form.
        "update EMPRESAS set FK_ESTADOS = (select min(PK) from ESTADOS) where FK_ESTADOS is null",
    });
  }
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TComponent& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CadEmpresa, NomeFantasiaSegueONomeSoQuandoCopiado) {
  const struct {
    const char* Caso;
    const char* Reduzido;  // typed before the name changes; null: left as it was
    const char* NomeNovo;
    const char* Esperado;
  } Casos[] = {
      {"copiado segue", nullptr, "Matriz Renovada", "Matriz Renovada"},
      {"digitado fica", "LOJA CENTRO", "Outro Nome", "LOJA CENTRO"},
      {"vazio recebe os 40 primeiros", "", "Comércio de Ferragens e Materiais de Construção Ltda",
       "Comércio de Ferragens e Materiais de Con"},
  };
  auto Tela = Abre("TCadEmpresa", 3);
  TKvClientDataSet& D = Tela->DataSet();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Clica(*Tela, "BtnAltera");
    D.FieldByName("NOME").SetAsString("Sem grupo");
    D.FieldByName("NOMEREDUZ").SetAsString(C.Reduzido ? C.Reduzido : "Sem grupo");
    Tela->FocusControl(Tela->ControleDoCampo("Nome"));
    D.FieldByName("NOME").SetAsString(C.NomeNovo);
    Tela->FocusControl(Tela->ControleDoCampo("Endereco"));
    EXPECT_EQ(D.FieldByName("NOMEREDUZ").AsString(), C.Esperado);
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
  }
}

TEST_F(CadEmpresa, ConfiguracoesSoNaConsulta) {
  auto Tela = Abre("TCadEmpresa", 1);
  auto* Botao = Driver::Procura<TControl>(*Tela, "BtnConfiguracoes");
  ASSERT_NE(Botao, nullptr);
  EXPECT_TRUE(Botao->Enabled());
  Clica(*Tela, "BtnInclue");
  EXPECT_FALSE(Botao->Enabled());
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
  EXPECT_TRUE(Botao->Enabled());
  Clica(*Tela, "BtnAltera");
  EXPECT_FALSE(Botao->Enabled());
}

TEST_F(CadEmpresa, EnderecoInternetLevaADescricaoDoTipo) {
  auto Tela = Abre("TCadEmpresa", 2);
  Clica(*Tela, "BtnAltera");
  TTelaGenerica::TDetalhe& Internet = *Tela->Detalhe("Internet");
  Internet.Barra->Botao(TB::bInclue)->Click();
  Internet.DataSet.FieldByName("FK_TIPOENDERECOINTERNET").SetAsInteger(2);
  Internet.DataSet.FieldByName("ENDERECOINTERNET").SetAsString("www.filial.com.br");
  Internet.Barra->Botao(TB::bGrava)->Click();
  Internet.Barra->Botao(TB::bCancela)->Click();
  EXPECT_EQ(Internet.DataSet.FieldByName("DESCRICAOINTERNET").AsString(), "Site");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECOINTERNET, ENDERECOINTERNET from EMPRESAINTERNET where FK_EMPRESAS = 2"),
            (TLinhas{{"2", "www.filial.com.br"}}));
}

TEST_F(CadEmpresa, ExclusaoDeEmpresaReferidaMostraORelacionamento) {
  Sessao.Executa({"insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (901, 3, 1, 'NORTE')"});
  auto Tela = Abre("TCadEmpresa", 3);
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnExclue");
  EXPECT_EQ(Sessao.Valor("select count(*) from EMPRESAS where PK = 3"), "1");
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(),
            "Exclusão não realizada.\r\rExistem registros na Tabela de \"REGIAO\", \rrelacionados a este registro da "
            "Tabela de \"EMPRESAS\"");
}

TEST_F(CadEmpresa, ListagensEntregamTituloEFaixaAoGerador) {
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (12, 12, 'Doze', 'DOZE')",
      "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (3, 3, 'Empresas')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (50, 3, 7, 'Lista')",
  });
  const struct {
    void (*Abre)(TComponent*);
    const char *Inicial, *Final;
    const char* Titulo;
    std::vector<std::string> Parametros;
  } Casos[] = {
      {AbreImpressaoEmpresas, "1", "12", "Listagem de Empresas - Codigos de:000001 ate:000012",
       {"CodigoInicial=1", "CodigoFinal=12"}},
      {AbreSelRelatorioGrupoEmpresas, "", "2", "Listagem de Grupos de Empresas - Codigos de:000000 ate:000002",
       {"CodigoInicial=0", "CodigoFinal=2"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    int Layout = 0;
    std::string Titulo;
    std::vector<std::string> Parametros;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelecaoImpressaoCadastro&>(Form);
      F.Imprime = [&](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& P) {
        Layout = Pk;
        Titulo = T;
        Parametros = P;
      };
      F.DBLCInicial->AtribuiText(C.Inicial);
      F.DBLCFinal->AtribuiText(C.Final);
      F.DBLCConfiguracao->AtribuiText("7");
      F.BtnImprime->Click();
      F.BtnCancela->Click();
    });
    C.Abre(nullptr);
    EXPECT_EQ(Layout, 50);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(Parametros, C.Parametros);
  }
}

class CadEmpresaSemDireito : public CadEmpresa {
protected:
  CadEmpresaSemDireito() : CadEmpresa("COMUM") {}
};

TEST_F(CadEmpresaSemDireito, EmpresaSemDireitoNuncaAparece) {
  auto Tela = Abre("TCadEmpresa", 2);
  EXPECT_EQ(Tela->DataSet().Pk(), 1);
  for (const char* Botao : {"BtnUltimo", "BtnPrimeiro"}) {
    SCOPED_TRACE(Botao);
    Clica(*Tela, Botao);
    EXPECT_EQ(Tela->DataSet().Pk(), 1);
  }
  // Not by its key either, whatever user the client names.
  TKvClientDataSet D;
  D.RemoteServer = &Tela->Modulo();
  D.ProviderName = "dspCadEmpresas";
  D.FetchParams();
  D.Params.ParamByName("Pk").Value = TValor::Inteiro32(2);
  D.Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(1);
  D.Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
  D.Abre();
  EXPECT_TRUE(D.IsEmpty());
}

TEST_F(CadEmpresa, EmpresasEntramESaemDoGrupoSemSeremApagadas) {
  auto Tela = Abre("TCadGrupoEmpresas", 1);
  TTelaGenerica::TDetalhe& Empresas = *Tela->Detalhe("Empresas");
  ASSERT_EQ(Empresas.DataSet.RecordCount(), 2);

  // The lookup lists the group's companies and those without a group.
  auto& Lookup = *dynamic_cast<TKvDbLookupComboBox*>(Empresas.Controles.at("PK"));
  Clica(*Tela, "BtnAltera");
  Empresas.Barra->Botao(TB::bInclue)->Click();
  Tela->FocusControl(Lookup.Edit());
  Driver::Clica(*Lookup.BotaoConsulta());
  std::vector<std::string> Oferecidas;
  for (Lookup.Dados().First(); !Lookup.Dados().Eof(); Lookup.Dados().Next())
    Oferecidas.push_back(Lookup.Dados().FieldByName("CODIGO").AsString());
  std::sort(Oferecidas.begin(), Oferecidas.end());
  EXPECT_EQ(Oferecidas, (std::vector<std::string>{"1", "2", "3"}));
  Driver::Pressiona(Teclas::VK_ESCAPE);
  Empresas.Barra->Botao(TB::bCancela)->Click();

  // Company 3 joins; company 2 leaves.
  Empresas.Barra->Botao(TB::bInclue)->Click();
  Empresas.DataSet.FieldByName("PK").SetAsInteger(3);
  Empresas.Barra->Botao(TB::bGrava)->Click();
  Empresas.Barra->Botao(TB::bCancela)->Click();
  ASSERT_TRUE(Empresas.DataSet.Locate("PK", {TValor::Inteiro32(2)}, 0));
  Roteiro.Responde("Sim");
  Empresas.Barra->Botao(TB::bExclue)->Click();
  Clica(*Tela, "BtnGrava");

  EXPECT_EQ(Sessao.Linhas("select PK, coalesce(FK_GRUPOEMPRESAS, 0) from EMPRESAS order by PK"),
            (TLinhas{{"1", "1"}, {"2", "0"}, {"3", "1"}, {"4", "2"}}));
}

TEST_F(CadEmpresa, ChaveQueNaoEEmpresaNaoMudaNada) {
  auto Tela = Abre("TCadGrupoEmpresas", 2);
  TKvClientDataSet Grupo;
  Grupo.RemoteServer = &Tela->Modulo();
  Grupo.ProviderName = "dspCadGrupoEmpresas";
  Grupo.FetchParams();
  Grupo.Params.ParamByName("TipoSelect").Value = TValor::Inteiro32(3);
  Grupo.Params.ParamByName("Pk").Value = TValor::Inteiro32(2);
  Grupo.Abre();
  TClientDataSet Empresas;
  Empresas.SetDataSetField(&Grupo.FieldByName("QEmpresas"));
  Grupo.Edit();
  Empresas.Append();
  Empresas.FieldByName("PK").SetAsInteger(999);
  Empresas.FieldByName("FK_GRUPOEMPRESAS").SetAsInteger(2);
  Empresas.Post();
  Grupo.Post();
  EXPECT_EQ(Grupo.ApplyUpdates(0), 0);
  EXPECT_EQ(Sessao.Linhas("select PK, coalesce(FK_GRUPOEMPRESAS, 0) from EMPRESAS order by PK"),
            (TLinhas{{"1", "1"}, {"2", "1"}, {"3", "0"}, {"4", "2"}}));
}

}  // namespace
