// The billing of open rental periods on a real database, driven by keys and
// clicks: the store's three settings demanded, the company's open periods
// up to the limit with the current rental's items, the marks, the invoices
// made by the database and the billed periods gone from the list; with one
// period, a second mark moves the first and the service invoice form moves
// to the invoice made.
#include "forms/servicos/FaturaPeriodosLocacao.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLocacao = TDriverSemJanela;

// Company 1's rental series 41, operation 22 (ISS 2 % withheld) and service
// 53. Rental 1 (code 3) of customer 10: 2 x 150.00 + 1 x 100.00 = 400.00, ISS
// 8.00, total 392.00; its periods 1 (Jan 2026), 2 (Feb 2026, not charged)
// and 3 (Jan 2099, after any limit of this month). Rental 2 (code 4) of
// company 2 with period 4.
class FaturaPeriodosLocacaoTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (41, 8, 'LOCACAO', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS) values (22, 22, 'LOCACAO', 'S', 2, 1, 1, 2, 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'CONSTRUTORA', 'S', 1, 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'N')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (53, 1, 1, 'L1', 'LOCACAO DE EQUIPAMENTOS', 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
        " values (53, 53, 'L1', 'LOCACAO DE EQUIPAMENTOS', 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (54, 1, 1, 'A1',"
        " 'ANDAIME')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (54, 54, 'A1', 'ANDAIME',"
        " 'S')",
        "update CONFIGURACAOLOJA set FK_SERIENOTALOCACAO = 41, FK_OPNOTAFISCALLOCACAO = 22, FK_GRADEPRODUTOLOCACAO = 53"
        " where FK_EMPRESAS = 1",
        "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO)"
        " values (1, 1, 10, 3, date '2026-01-01', date '2099-12-31')",
        "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO)"
        " values (1, 1, 54, 'ANDAIME', 2, 150)",
        "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO)"
        " values (2, 1, 54, 'ANDAIME TUBULAR', 1, 100.00005)",
        "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL) values (1, 1, date '2026-01-01',"
        " date '2026-01-31')",
        "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO, MOTIVOISENCAO)"
        " values (2, 1, date '2026-02-01', date '2026-02-28', 'S', 'CORTESIA')",
        "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL) values (3, 1, date '2099-01-01',"
        " date '2099-01-31')",
        "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (2, 2, 10, 4)",
        "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO) values (3, 2, 54, 1, 10)",
        "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL) values (4, 2, date '2026-01-01',"
        " date '2026-01-31')",
    });
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverLocacao::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverLocacao::Clica(*C);
  }
  // The limit date typed ("" empties it) and searched.
  static void Pesquisa(TFaturaPeriodosLocacao& Tela, const std::string& Limite) {
    auto* Data = DriverLocacao::Procura<TCustomEdit>(Tela, "EDLimiteInicial");
    ASSERT_NE(Data, nullptr);
    DriverLocacao::Clica(*Data);
    Data->SelectAll();
    if (Limite.empty())
      DriverLocacao::Pressiona(Teclas::VK_DELETE);
    else
      DriverLocacao::Digita(Limite);
    DriverLocacao::Pressiona(Teclas::VK_TAB);
    Clica(Tela, "BtnPesquisa");
  }
  // Each listed period's rental code, start and mark.
  static std::vector<std::string> Lista(TFaturaPeriodosLocacao& Tela) {
    std::vector<std::string> Linhas;
    TKvClientDataSet& L = Tela.cdsPeriodosLocacao;
    const TBookmark Atual = L.GetBookmark();
    for (L.First(); !L.Eof(); L.Next())
      Linhas.push_back(L.FieldByName("CODIGO").AsString() + " " + L.FieldByName("DATAINICIAL").DisplayText() + " " +
                       L.FieldByName("CalcMarcado").AsString());
    L.VaiParaMarcador(Atual);
    return Linhas;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Each setting is demanded in its order, and the form does not open.
TEST_F(FaturaPeriodosLocacaoTela, ConfiguracoesDaLocacaoExigidas) {
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    F.Close();
  });
  for (const auto& [Coluna, Mensagem] : {std::pair{"FK_GRADEPRODUTOLOCACAO", "Serviço Locação padrão não configurado."},
                                         {"FK_OPNOTAFISCALLOCACAO", "Operação Nota Locação padrão não configurada."},
                                         {"FK_SERIENOTALOCACAO", "Série Locação padrão não configurada."}}) {
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set ") + Coluna + " = null where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    EXPECT_EQ(AbreFaturaPeriodosLocacao(nullptr, false), 0);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), Mensagem);
  }
  EXPECT_FALSE(Abriu);
}

// The limit of this month leaves out the period of 2099, no limit lists it;
// the exempt period and the other company's never; the current rental's
// items with quantity x unit value to 4 decimals. Nothing marked is refused;
// the two marked become two invoices and leave the list.
TEST_F(FaturaPeriodosLocacaoTela, PeriodosMarcadosViramNotas) {
  std::vector<std::string> ComLimite, SemLimite, Itens, Depois;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TFaturaPeriodosLocacao&>(F);
    EXPECT_TRUE(DriverLocacao::Procura<TControl>(Tela, "BtnMarcaTodos")->Visible());
    Clica(Tela, "BtnPesquisa");
    ComLimite = Lista(Tela);
    for (TKvClientDataSet& I = Tela.cdsConsultaItensLocacao; !I.Eof(); I.Next())
      Itens.push_back(I.FieldByName("DESCRICAO").AsString() + " " +
                      I.FieldByName("CalcValorTotal").AsBCD().ParaTexto());
    Clica(Tela, "BtnCancela");
    Pesquisa(Tela, "");
    SemLimite = Lista(Tela);
    Clica(Tela, "BtnConfirma");
    EXPECT_EQ(Roteiro.Textos().back(), "Não há registros selecionados");
    Clica(Tela, "BtnCancela");
    Pesquisa(Tela, "");
    DriverLocacao::Pressiona(' ');
    DriverLocacao::Pressiona(Teclas::VK_DOWN);
    DriverLocacao::Pressiona(' ');
    Clica(Tela, "BtnConfirma");
    Depois = Lista(Tela);
    F.Close();
  });
  const int Nota = AbreFaturaPeriodosLocacao(nullptr, false);
  EXPECT_EQ(ComLimite, (std::vector<std::string>{"3 01/01/26 "}));
  EXPECT_EQ(Itens, (std::vector<std::string>{"ANDAIME 300.0000", "ANDAIME TUBULAR 100.0001"}));
  EXPECT_EQ(SemLimite, (std::vector<std::string>{"3 01/01/26 ", "3 01/01/99 "}));
  EXPECT_TRUE(Depois.empty()) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(
      Sessao.Linhas("select P.PK, N.FK_SERIENOTA, N.NOTASERVICO, N.FK_ENTIDADES, N.VALORSERVICO, N.VALORISS,"
                    " N.TOTALNOTASAIDA from PERIODOCOBRANCA P join NOTAFISCALSAIDA N on N.PK = P.FK_NOTAFISCALSAIDA"
                    " order by P.PK"),
      (TLinhas{{"1", "41", "S", "10", "400.00", "8.00", "392.00"},
               {"3", "41", "S", "10", "400.00", "8.00", "392.00"}}));
  // The answer is the first invoice made.
  EXPECT_EQ(Sessao.Valor("select FK_NOTAFISCALSAIDA from PERIODOCOBRANCA where PK = 1"), std::to_string(Nota));
}

// One period: no mark-all buttons, a second mark moves the first; the
// invoice made is the answer, and the service invoice form's "Locação" shows it.
TEST_F(FaturaPeriodosLocacaoTela, UmPeriodoNaNotaDeServico) {
  std::vector<std::string> Marcas;
  int Mostrada = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Nota = dynamic_cast<TCadNotaFiscalServico&>(F);
    Janelas.QuandoAbrir([&](TCustomForm& Dialogo) {
      auto& Tela = dynamic_cast<TFaturaPeriodosLocacao&>(Dialogo);
      EXPECT_FALSE(DriverLocacao::Procura<TControl>(Tela, "BtnMarcaTodos")->Visible());
      EXPECT_FALSE(DriverLocacao::Procura<TControl>(Tela, "BtnDesmarcaTodos")->Visible());
      Pesquisa(Tela, "");
      DriverLocacao::Pressiona(' ');
      DriverLocacao::Pressiona(Teclas::VK_DOWN);
      DriverLocacao::Pressiona(' ');
      Marcas = Lista(Tela);
      Clica(Tela, "BtnConfirma");
    });
    Clica(Nota, "BtnGeraNota");
    EXPECT_TRUE(DriverLocacao::EscolheMenu(Nota, "imLocacao"));
    Mostrada = Nota.DataSet().Pk();
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, 0);
  EXPECT_EQ(Marcas, (std::vector<std::string>{"3 01/01/26  ", "3 01/01/99 X"}));
  ASSERT_NE(Mostrada, 0) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Sessao.Valor("select FK_NOTAFISCALSAIDA from PERIODOCOBRANCA where PK = 3"), std::to_string(Mostrada));
  EXPECT_EQ(Sessao.Valor("select count(*) from PERIODOCOBRANCA where FK_NOTAFISCALSAIDA is not null"), "1");
}

}  // namespace
