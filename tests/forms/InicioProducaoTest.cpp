// The issue of a phase's inputs over a real database, driven through its
// controls: the lines from the composition (phase 1 also those without a
// phase), the issue date refused before the order's and carried to the
// lines, the phase kept or put in production, the saved lines shown again,
// and the phases offered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/producao/CadInicioProducao.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Quantity decimals 3; the raw-material exit operation 1 on stock 1; order
// 800 (code 80, 01/03/2026) of 10 with phases 801 (code 1), 802 (code 2)
// and 803 (code 3, finished); its components CHAPA 0,25 without a phase,
// PARAFUSO 2 of phase 801 and TINTA 0,5 of phase 802.
const std::vector<std::string> CadastroBaixa{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'MP')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (1, 1, 1, 'SAIDA MP', 'S', 1, 'S', 'A')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP) values (1, 1, 1, 1)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE)"
    " values (22, 1, 'P02', 'CHAPA', 'S', 5, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE)"
    " values (23, 1, 'P03', 'PARAFUSO', 'S', 5, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE)"
    " values (24, 1, 'P04', 'TINTA', 'S', 5, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'MESA', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (32, 22, 'P02', 'CHAPA', 'CHAPA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (33, 23, 'P03', 'PARAFUSO', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (34, 24, 'P04', 'TINTA', 'TINTA', 'S')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, PRODUCAOINTERNA, MATERIAPRIMACLIENTE) values (800, 1, 80, '2026-03-01', 31, 'MESA', 10,"
    " 1, 'S', 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (801, 800, 1, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (802, 800, 1, 2)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (803, 800, 4, 3)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE,"
    " CODIGOITEM) values (811, 800, 32, 5, 0.25, 1)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
    " FK_UNIDADEMEDIDA, QUANTIDADE, CODIGOITEM) values (812, 800, 801, 33, 5, 2, 2)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
    " FK_UNIDADEMEDIDA, QUANTIDADE, CODIGOITEM) values (813, 800, 802, 34, 5, 0.5, 3)"};

class InicioProducaoTela : public ::testing::Test {
protected:
  InicioProducaoTela() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    Sessao.Executa(CadastroBaixa);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TCadInicioProducao> Abre() {
    std::unique_ptr<TCadInicioProducao> Tela(
        dynamic_cast<TCadInicioProducao*>(TelaDaClasse("TCadInicioProducao").Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // The order and phase typed by their codes, then "Pesquisa".
  static void Escolhe(TCadInicioProducao& Tela, const std::string& Fase) {
    DigitaNoForm(Tela, "DBLCFK_OrdemProducao", "80", "DBLCFK_FasesOrdemProducao");
    DigitaNoForm(Tela, "DBLCFK_FasesOrdemProducao", Fase, "DBEDData");
    Driver::Clica(ControleDoForm(Tela, "BtnPesquisa"));
  }
  // The lines as "code quantity date", in order.
  static std::vector<std::string> Linhas(TCadInicioProducao& Tela) {
    std::vector<std::string> L;
    TKvClientDataSet& I = Tela.Insumos();
    for (I.First(); !I.Eof(); I.Next())
      L.push_back(I.FieldByName("CODIGOPRODUTO").AsString() + " " +
                  I.FieldByName("QUANTIDADE").AsBCD().ComEscala(3).ParaTexto() + " " +
                  FormatDateTime("dd/mm/yyyy", I.FieldByName("DATA").AsDateTime()));
    return L;
  }
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  std::string Valor(const std::string& Sql) { return Sessao.Linhas(Sql).at(0).at(0); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  size_t FVistas = 0;
};

const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());

// Phase 1 lists its own component and the one without a phase, 10 × 0,25
// giving 2,5; phase 2 only its own; both dated today.
TEST_F(InicioProducaoTela, LinhasDaComposicaoPorFase) {
  const struct {
    const char* Fase;
    std::vector<std::string> Linhas;
  } Casos[] = {{"1", {"P02 2.500 " + Hoje, "P03 20.000 " + Hoje}}, {"2", {"P04 5.000 " + Hoje}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Fase);
    auto Tela = Abre();
    Escolhe(*Tela, C.Fase);
    ASSERT_TRUE(Tela->Baixando());
    EXPECT_EQ(Linhas(*Tela), C.Linhas);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", Tela->DataSet().FieldByName("Emissao").AsDateTime()), "01/03/2026");
    EXPECT_FALSE(ControleDoForm(*Tela, "BtnPesquisa").Enabled());
  }
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

// A date before the order's emission is refused and the lines keep theirs;
// a later one moves only the lines that had the old date.
TEST_F(InicioProducaoTela, DataDaBaixaLevadaAsLinhas) {
  auto Tela = Abre();
  Escolhe(*Tela, "1");
  TKvClientDataSet& I = Tela->Insumos();
  I.Last();
  I.Edit();
  I.FieldByName("DATA").SetAsDateTime(EncodeDate(2026, 3, 9));
  I.Post();
  DigitaNoForm(*Tela, "DBEDData", "28022026", "DBCKColocaEmProducao");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{
                             "A data de Lançamento dos Insumos não pode ser menor que a data da Ordem de Produção"});
  EXPECT_EQ(Linhas(*Tela), (std::vector<std::string>{"P02 2.500 " + Hoje, "P03 20.000 09/03/2026"}));
  DigitaNoForm(*Tela, "DBEDData", "05032026", "DBCKColocaEmProducao");
  EXPECT_EQ(Linhas(*Tela), (std::vector<std::string>{"P02 2.500 05/03/2026", "P03 20.000 09/03/2026"}));
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

// Confirmed, the lines are saved; the phase goes to 2 with "Coloca em
// Produção", else stays at 1; opened again, the saved lines are shown for
// change instead of new ones.
TEST_F(InicioProducaoTela, ConfirmaGravaLinhasEStatusDaFase) {
  for (const bool Coloca : {false, true}) {
    SCOPED_TRACE(Coloca);
    Sessao.Executa({"delete from INSUMOSCONSUMIDOS", "update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = 1"
                                                     " where PK = 801"});
    auto Tela = Abre();
    Escolhe(*Tela, "1");
    if (!Coloca) Driver::Clica(ControleDoForm(*Tela, "DBCKColocaEmProducao"));
    Driver::Clica(ControleDoForm(*Tela, "BtnConfirma"));
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    EXPECT_FALSE(Tela->Baixando());
    EXPECT_EQ(Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = 801"), Coloca ? "2" : "1");
    EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS where FK_FASESORDEMPRODUCAO = 801 and AJUSTE = 'N'"
                    " and ENTRADASAIDA = 'S'"),
              "2");
    Sessao.Executa({"update INSUMOSCONSUMIDOS set QUANTIDADE = 3 where FK_GRADEPRODUTO = 32"});
    Escolhe(*Tela, "1");
    EXPECT_EQ(Linhas(*Tela), (std::vector<std::string>{"P02 3.000 " + Hoje, "P03 20.000 " + Hoje}));
    Driver::Clica(ControleDoForm(*Tela, "BtnCancela"));
    EXPECT_FALSE(Tela->Baixando());
  }
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS"), "2");
}

// Deleted after "Sim", a line is not saved.
TEST_F(InicioProducaoTela, ExcluiInsumoConfirmado) {
  auto Tela = Abre();
  Escolhe(*Tela, "1");
  Roteiro.Responde("Sim");
  Driver::Clica(ControleDoForm(*Tela, "BtnExcluiInsumo"));
  EXPECT_EQ(Linhas(*Tela), (std::vector<std::string>{"P03 20.000 " + Hoje}));
  Driver::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS where FK_GRADEPRODUTO = 32"), "0");
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS where FK_GRADEPRODUTO = 33"), "1");
}

// CHAPA under lot and stock control: its line's lots given in the lot
// dialog on the raw-material exit stock; the line then changed to 2,6 no
// longer matches its lots of 2,5 and nothing is saved; back at 2,5 the line
// and its lot row are saved.
TEST_F(InicioProducaoTela, LotesConferidosAoConfirmar) {
  Sessao.Executa({"update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 22",
                  "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 32, 'L1')",
                  "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA)"
                  " values (41, 1, 10, 'E')"});
  RecarregaConfiguracaoLoja();
  auto Tela = Abre();
  Escolhe(*Tela, "1");
  Tela->Insumos().First();
  ASSERT_TRUE(ControleDoForm(*Tela, "BtnLotes").Enabled());
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TManLoteProduto&>(Form);
    Driver::Procura<TControl>(F, "BtnInclue")->Click();
    Driver::Clica(*F.DBLCLoteProduto->Edit());
    Driver::Digita("L1");
    Driver::Clica(*F.DBEQuantidade);
    Driver::Procura<TControl>(F, "BtnGravaItem")->Click();
    F.BtnConfirma->Click();
  });
  Driver::Clica(ControleDoForm(*Tela, "BtnLotes"));
  const auto Quantidade = [&](const char* Texto) {
    Janelas.QuandoAbrir([Texto](TCustomForm& Form) {
      Driver::Digita(Texto);
      Driver::Clica(*dynamic_cast<TAlteraValor&>(Form).BtnConfirma);
    });
    Driver::Clica(ControleDoForm(*Tela, "BtnAlteraQtdeInsumo"));
  };
  Quantidade("2,6");
  Driver::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Quantidade dos Lotes diferente da Quantidade do Item."});
  EXPECT_TRUE(Tela->Baixando());
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS"), "0");
  EXPECT_EQ(Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = 801"), "1");
  Tela->Insumos().First();
  Quantidade("2,5");
  Driver::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
  EXPECT_FALSE(Tela->Baixando());
  EXPECT_EQ(Valor("select cast(M.QUANTIDADE as numeric(18,3)) || ' ' || M.ENTRADASAIDA || ' ' || M.FK_ESTOQUE"
                  " from MOVTOLOTEPRODUTO M join INSUMOSCONSUMIDOS I on I.PK = M.FK_INSUMOSCONSUMIDOS"
                  " where I.FK_GRADEPRODUTO = 32"),
            "2.500 S 1");
}

// Closing with lines open asks first and stays on "Não"; Esc drops the
// lines and returns to the order, then closes.
TEST_F(InicioProducaoTela, EscECancelamentoDasLinhas) {
  auto Tela = Abre();
  Escolhe(*Tela, "1");
  Roteiro.Responde("Não");
  Tela->Close();
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja cancelar operação ?"});
  EXPECT_TRUE(Tela->Visible());
  EXPECT_TRUE(Tela->Baixando());
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(Tela->Baixando());
  EXPECT_TRUE(Tela->Visible());
  EXPECT_TRUE(ControleDoForm(*Tela, "DBLCFK_OrdemProducao").Enabled());
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(Tela->Visible());
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS"), "0");
}

// The order form's button opens it by name with the order and phase: the
// lines show at once; a finished phase is not offered.
TEST_F(InicioProducaoTela, AbertaPelaRotinaComOrdemEFase) {
  std::vector<std::string> Vistas;
  bool Ofereceu = true;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadInicioProducao&>(F);
    Vistas = Linhas(Tela);
    Roteiro.Responde("Sim");
    Driver::Clica(ControleDoForm(Tela, "BtnCancela"));
    DigitaNoForm(Tela, "DBLCFK_OrdemProducao", "80", "DBLCFK_FasesOrdemProducao");
    DigitaNoForm(Tela, "DBLCFK_FasesOrdemProducao", "3", "DBEDData");
    Ofereceu = Tela.DataSet().FieldByName("FK_FasesOrdemProducao").AsInteger() == 803;
    Tela.Close();
  });
  AbreRotinaNomeada("AbreCadInicioProducao", nullptr, std::vector<TValorRotina>{800, 802});
  EXPECT_EQ(Vistas, std::vector<std::string>{"P04 5.000 " + Hoje});
  EXPECT_FALSE(Ofereceu);
}

}  // namespace
