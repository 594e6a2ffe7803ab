// The lot and serial-number movement queries over a real database, driven
// through their controls: each selection opens its result, whose lists
// follow the row above them as the user moves down, with the movements'
// origin, and whose buttons and Enter open the product, the lot and the
// stock movement.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/estoque/ConMovtoLoteProduto.h"
#include "forms/estoque/ConMovtoNumeroSerie.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Lots of LT (920): L-01 entered 10 in A (02/05) and left 3 (05/05), L-02
// without any movement, L-04 entered 5 in B; stock C holds no lot; LT2 (921)
// has no lot. Serial variants 930 "01A" and 931 "01B": SN-1 of 930 entered
// own stock A; SN-2 of 930 entered stock D (other parties' goods held here,
// type 2) and went to E (ours with other parties, type 3); SN-3 of 931 never moved.
const std::vector<std::string> CadastroLoteSerieTelas{
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA)"
    " values (1, 1, 2, 3)",
    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO) values (100, 100, 'TERCEIRO', 'TERC')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_UNIDADEESTOQUE, CONTROLALOTEPRODUTO, ATIVO, FK_GRUPOEMPRESAS)"
    " values (920, 1, 'LT', 900, 'S', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (920, 920, 'LT', 'LOTES', 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_UNIDADEESTOQUE, CONTROLALOTEPRODUTO, ATIVO, FK_GRUPOEMPRESAS)"
    " values (921, 1, 'LT2', 900, 'S', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (921, 921, 'LT2', 'SEM LOTE', 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_UNIDADEESTOQUE, CONTROLANUMEROSERIE, ATIVO)"
    " values (930, 1, '01A', 900, 'S', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (930, 930, '01A', 'SERIE A', 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, FK_UNIDADEESTOQUE, CONTROLANUMEROSERIE, ATIVO)"
    " values (931, 1, '01B', 900, 'S', 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (931, 931, '01B', 'SERIE B', 'S')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (901, 1, 1, 91, 'A')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (902, 1, 1, 92, 'B')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (903, 1, 1, 93, 'C')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (904, 1, 2, 94, 'D')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (905, 1, 3, 95, 'E')",
    "update ESTOQUE set FK_GRUPOEMPRESAS = 1 where PK between 901 and 905",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (901, 1, 'ENTRADA A', 'E', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (902, 1, 'SAIDA A', 'S', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (903, 1, 'ENTRADA B', 'E', 902)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (904, 1, 'RECEBE TERC', 'E', 904)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, SEGUNDOLANCAMENTO,"
    " FK_ESTOQUELCTO2) values (905, 1, 'REMETE TERC', 'S', 904, 'E', 905)",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE) values (1, 1, 920, 'L-01', '2026-12-31')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE) values (2, 1, 920, 'L-02', '2027-06-30')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (4, 1, 920, 'L-04')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (5001, 1, 901, 920, '2026-05-02', 10, 100, 'DOC1')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (5002, 1, 902, 920, '2026-05-05', 3, 0, 'DOC2')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (5003, 1, 903, 920, '2026-05-03', 5, 50, 'DOC3')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
    " values (1, 5001, 1, 901, 'E', 10)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
    " values (2, 5002, 1, 901, 'S', 3)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
    " values (3, 5003, 4, 902, 'E', 5)",
    "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 1, 930, 'SN-1')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE) values (2, 1, 930, 'SN-2')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE) values (3, 1, 931, 'SN-3')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, DOCUMENTO) values (6001, 1, 901, 930, '2026-05-03', 1, 10, 'S1')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_ENTIDADES, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO) values (6002, 1, 904, 930, 100, '2026-05-04', 1, 10, 'S2')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_ENTIDADES, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO) values (6003, 1, 905, 930, 100, '2026-05-06', 1, 0, 'S3')",
    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,"
    " ENTRADASAIDA) values (1, 1, 930, 6001, 1, 'E')",
    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,"
    " ENTRADASAIDA) values (2, 1, 930, 6002, 2, 'E')",
    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,"
    " ENTRADASAIDA) values (3, 1, 930, 6003, 2, 'S')",
};

// The shown texts of the columns of every row of the grid's dataset, a
// row's columns joined by "/", rows by " "; the current row kept.
std::string LinhasDaGrade(TKvDbGrid& Grade, std::initializer_list<const char*> Campos) {
  TClientDataSet& D = *Grade.DataSource()->DataSet();
  if (!D.Active()) return "(fechada)";
  const int Atual = D.RecNo();
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) {
    std::string Linha;
    for (const char* Campo : Campos) Linha += (Linha.empty() ? "" : "/") + D.FieldByName(Campo).DisplayText();
    R += (R.empty() ? "" : " ") + Linha;
  }
  if (Atual > 0) D.SetRecNo(Atual);
  return R;
}

class MovtoLoteSerieTelas : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroLoteSerieTelas);
    RecarregaConfiguracaoLoja();
  }
  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    Driver::Clica(*Caixa.Edit());
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static void DigitaData(TKvEditDate& Edit, const std::string& Texto) {
    Driver::Clica(Edit);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static void Desce(TKvDbGrid& Grade) {
    Driver::Clica(Grade);
    Driver::Pressiona(Teclas::VK_DOWN);
  }
  // The result's action, after the wait window ran the query.
  void QuandoConsultar(std::function<void(TCustomForm&)> Acao) {
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto* T = Driver::Procura<TTimer>(F, "Timer");
      ASSERT_NE(T, nullptr) << F.Name();
      T->Dispara();
    });
    Janelas.QuandoAbrir(std::move(Acao));
  }
  // The class of the form the action opened, closed at once; "" without one.
  std::string Abertura(const std::function<void()>& Acao) {
    const size_t Antes = Janelas.Mostrados().size();
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    Acao();
    return Janelas.Mostrados().size() > Antes ? Janelas.Mostrados()[Antes].Classe : "";
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The whole walk of the lots: the product typed, "&Consulta" opens the
// result; the first product's lots, each lot's stocks with its balance
// (empty where it has none), each stock's movements with their origin;
// moving down the lots and the stocks reopens the lists below; a lot
// without balances is listed with an empty one.
TEST_F(MovtoLoteSerieTelas, LotesEncadeadosPelasTeclas) {
  TSelConMovtoLoteProduto Sel(nullptr);
  Sel.Seguranca->AplicaDireitos();
  Sel.Show();
  Digita(*Sel.DBLCProduto, "LT");
  bool Aberta = false;
  QuandoConsultar([&](TCustomForm& F) {
    auto& C = dynamic_cast<TConMovtoLoteProduto&>(F);
    Aberta = true;
    EXPECT_EQ(LinhasDaGrade(*C.GrdProdutos, {"CODIGOPRODUTO", "DESCRICAO"}), "LT/LOTES");
    EXPECT_EQ(LinhasDaGrade(*C.GrdLotes, {"NUMERO", "VALIDADE", "SALDO"}),
              "L-01/31/12/26/7,000 L-02/30/06/27/ L-04//5,000");
    EXPECT_EQ(LinhasDaGrade(*C.GrdEstoques, {"CODIGOESTOQUE", "SALDO"}), "91/7,000 92/ 93/ 94/ 95/");
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovimentos, {"DATALANCAMENTO", "CalcOrigem", "DOCUMENTO", "ENTRADASAIDA", "QUANTIDADE"}),
              "02/05/26/Lcto Estoque Avulso/DOC1/E/10,000 05/05/26/Lcto Estoque Avulso/DOC2/S/3,000");
    Desce(*C.GrdEstoques);
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovimentos, {"DOCUMENTO"}), "");
    Desce(*C.GrdLotes);
    EXPECT_EQ(LinhasDaGrade(*C.GrdEstoques, {"CODIGOESTOQUE", "SALDO"}), "91/ 92/ 93/ 94/ 95/");
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovimentos, {"DOCUMENTO"}), "");
    Desce(*C.GrdLotes);
    EXPECT_EQ(LinhasDaGrade(*C.GrdEstoques, {"CODIGOESTOQUE", "SALDO"}), "91/ 92/5,000 93/ 94/ 95/");
    Desce(*C.GrdEstoques);
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovimentos, {"DOCUMENTO", "QUANTIDADE"}), "DOC3/5,000");
    Driver::Clica(*C.BtnSair);
  });
  Driver::Clica(*Sel.BtnConsulta);
  EXPECT_TRUE(Aberta);
  EXPECT_EQ(Janelas.Mostrados().back().Caption, "Consulta de Movimento de Lote de Produto");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// 120 more entries of 1 of L-01 in A on 10/05/2026, documents D1001 to
// D1120: its 122 movements; 120 more serial numbers SN-X001 to SN-X120 of
// 01A: its 122 numbers. Each list opens on one packet, Page Down reads the
// next as its grid nears the end, End reads the rest (the reads counted
// from the opening's, the lists being read again as the rows above open).
TEST_F(MovtoLoteSerieTelas, MovimentosENumerosLidosPorPacotes) {
  Sessao.Executa({"insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
                  " QUANTIDADE, VALORTOTAL, DOCUMENTO)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 7000 + N, 1, 901, 920, date '2026-05-10', 1, 10, 'D' || (1000 + N) from N",
                  "insert into MOVTOLOTEPRODUTO (PK, FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA,"
                  " QUANTIDADE) select PK, PK, 1, 901, 'E', 1 from LANCAMENTOESTOQUE where PK > 7000",
                  "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 100 + N, 1, 930, 'SN-X' || substring(cast(1000 + N as varchar(4)) from 2) from N"});
  struct TLida {
    int AoAbrir = 0, AposPageDown = 0, NoFim = 0;
    long LeiturasAposPageDown = 0, LeiturasNoFim = 0;
    std::string Ultima;
  };
  const auto Percorre = [this](TKvDbGrid& Grade, const std::string& Provedor, const char* Campo) {
    TClientDataSet& D = *Grade.DataSource()->DataSet();
    const auto Leituras = [&] {
      return std::count(Sessao.Pedidos().begin(), Sessao.Pedidos().end(), "GetRecords " + Provedor);
    };
    TLida L;
    const long Antes = Leituras();
    L.AoAbrir = D.RecordCount();
    Driver::Clica(Grade);
    for (int I = 0; I < 60 && D.RecordCount() == L.AoAbrir; ++I) Driver::Pressiona(Teclas::VK_NEXT);
    L.AposPageDown = D.RecordCount();
    L.LeiturasAposPageDown = Leituras() - Antes;
    Driver::Pressiona(Teclas::VK_END);
    L.NoFim = D.RecordCount();
    L.LeiturasNoFim = Leituras() - Antes;
    L.Ultima = D.FieldByName(Campo).AsString();
    return L;
  };
  TLida Movimentos, Numeros;
  TSelConMovtoLoteProduto Lotes(nullptr);
  Lotes.Seguranca->AplicaDireitos();
  Lotes.Show();
  Digita(*Lotes.DBLCProduto, "LT");
  QuandoConsultar([&](TCustomForm& F) {
    Movimentos = Percorre(*dynamic_cast<TConMovtoLoteProduto&>(F).GrdMovimentos, "dspMovtoLoteProduto", "DOCUMENTO");
  });
  Driver::Clica(*Lotes.BtnConsulta);
  TSelConMovtoNumeroSerie Series(nullptr);
  Series.Seguranca->AplicaDireitos();
  Series.Show();
  Digita(*Series.DBLCProduto, "01A");
  QuandoConsultar([&](TCustomForm& F) {
    Numeros = Percorre(*dynamic_cast<TConMovtoNumeroSerie&>(F).GrdNumerosSerie, "dspNumeroSerieProduto", "NUMEROSERIE");
  });
  Driver::Clica(*Series.BtnConsulta);
  for (const auto& [Lista, L, Ultima] :
       {std::tuple{"movimentos", Movimentos, "D1120"}, std::tuple{"números", Numeros, "SN-X120"}}) {
    SCOPED_TRACE(Lista);
    EXPECT_EQ(L.AoAbrir, PacoteConsulta);
    EXPECT_EQ(L.AposPageDown, 2 * PacoteConsulta);
    EXPECT_EQ(L.LeiturasAposPageDown, 1);
    EXPECT_EQ(L.NoFim, 122);
    EXPECT_EQ(L.LeiturasNoFim, 2);
    EXPECT_EQ(L.Ultima, Ultima);
  }
}

// The lot chosen narrows the products to those that have it and the lots to
// it; the chosen stock is the current one, its movements shown; a product
// without lots empties the lists below; the movement period narrows the
// movements.
TEST_F(MovtoLoteSerieTelas, FiltrosDaSelecao) {
  TSelConMovtoLoteProduto Sel(nullptr);
  Sel.Seguranca->AplicaDireitos();
  Sel.Show();
  Digita(*Sel.DBLCProduto, "LT");
  Digita(*Sel.DBLCLote, "L-04");
  Digita(*Sel.DBLCEstoque, "92");
  QuandoConsultar([&](TCustomForm& F) {
    auto& C = dynamic_cast<TConMovtoLoteProduto&>(F);
    EXPECT_EQ(LinhasDaGrade(*C.GrdLotes, {"NUMERO"}), "L-04");
    EXPECT_EQ(C.cdsEstoque.FieldByName("CODIGOESTOQUE").AsString(), "92");
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovimentos, {"DOCUMENTO"}), "DOC3");
  });
  Driver::Clica(*Sel.BtnConsulta);

  TSelConMovtoLoteProduto Todos(nullptr);
  Todos.Seguranca->AplicaDireitos();
  Todos.Show();
  DigitaData(*Todos.EDMovtoInicial, "04052026");
  QuandoConsultar([&](TCustomForm& F) {
    auto& C = dynamic_cast<TConMovtoLoteProduto&>(F);
    EXPECT_EQ(LinhasDaGrade(*C.GrdProdutos, {"CODIGOPRODUTO"}), "LT LT2");
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovimentos, {"DOCUMENTO"}), "DOC2");
    Desce(*C.GrdProdutos);
    EXPECT_EQ(LinhasDaGrade(*C.GrdLotes, {"NUMERO"}), "");
    EXPECT_EQ(LinhasDaGrade(*C.GrdEstoques, {"SALDO"}), "");
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovimentos, {"DOCUMENTO"}), "");
  });
  Driver::Clica(*Todos.BtnConsulta);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// "Produto", "Lote" and "Lcto", and Enter in their grids, open the product,
// the lot and the stock movement of the current rows.
TEST_F(MovtoLoteSerieTelas, BotoesAbremProdutoLoteELancamento) {
  TConMovtoLoteProduto C(nullptr);
  C.Carrega();
  C.Show();
  const struct {
    TButton* Botao;
    TKvDbGrid* Grade;
    const char* Classe;
  } Casos[] = {{C.BtnProduto, C.GrdProdutos, "TCadProdutos"},
               {C.BtnLote, C.GrdLotes, "TCadLoteProduto"},
               {C.BtnLcto, C.GrdMovimentos, "TCadLancamentoEstoque"}};
  for (const auto& K : Casos) {
    SCOPED_TRACE(K.Classe);
    EXPECT_EQ(Abertura([&] { Driver::Clica(*K.Botao); }), K.Classe);
    EXPECT_EQ(Abertura([&] {
                Driver::Clica(*K.Grade);
                Driver::Pressiona(Teclas::VK_RETURN);
              }),
              K.Classe);
  }
}

// The serial numbers: the family typed lists its variants, active or not;
// the first number's movements by stock type; the second number moved only
// through other parties' stock; the next variant's number never moved; a
// number no variant has lists nothing. The buttons open the product and the
// movement of the list's row.
TEST_F(MovtoLoteSerieTelas, NumerosDeSerieEncadeadosPelasTeclas) {
  TSelConMovtoNumeroSerie Sel(nullptr);
  Sel.Seguranca->AplicaDireitos();
  Sel.Show();
  Digita(*Sel.DBLCProduto, "01");
  bool Aberta = false;
  QuandoConsultar([&](TCustomForm& F) {
    auto& C = dynamic_cast<TConMovtoNumeroSerie&>(F);
    Aberta = true;
    const auto Movimentos = [](TKvDbGrid& G) {
      return LinhasDaGrade(G, {"DATALANCAMENTO", "TIPOENTRADASAIDA", "NOMEREDUZIDO", "DOCUMENTO", "DESCRICAO",
                               "CalcOrigem"});
    };
    EXPECT_EQ(LinhasDaGrade(*C.GrdProdutos, {"CODIGOPRODUTO"}), "01A 01B");
    EXPECT_EQ(LinhasDaGrade(*C.GrdNumerosSerie, {"NUMEROSERIE"}), "SN-1 SN-2");
    EXPECT_EQ(Movimentos(*C.GrdMovtoProprio), "03/05/26/E//S1/ENTRADA A/Lcto Estoque Avulso");
    EXPECT_EQ(Movimentos(*C.GrdMovtoDeTerceiros), "");
    EXPECT_EQ(Movimentos(*C.GrdMovtoComTerceiros), "");
    Desce(*C.GrdNumerosSerie);
    EXPECT_EQ(Movimentos(*C.GrdMovtoProprio), "");
    EXPECT_EQ(Movimentos(*C.GrdMovtoDeTerceiros),
              "04/05/26/E/TERC/S2/RECEBE TERC/Lcto Estoque Avulso 06/05/26/S/TERC/S3/REMETE TERC/Lcto Estoque Avulso");
    EXPECT_EQ(Movimentos(*C.GrdMovtoComTerceiros), "06/05/26/E/TERC/S3/REMETE TERC/Lcto Estoque Avulso");
    EXPECT_EQ(Abertura([&] { Driver::Clica(*C.BtnLctoComTerceiros); }), "TCadLancamentoEstoque");
    const size_t Mostrados = Janelas.Mostrados().size();
    Driver::Clica(*C.BtnLctoProprio);
    EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
    EXPECT_EQ(Abertura([&] { Driver::Clica(*C.BtnProduto); }), "TCadProdutos");
    Desce(*C.GrdProdutos);
    EXPECT_EQ(LinhasDaGrade(*C.GrdNumerosSerie, {"NUMEROSERIE"}), "SN-3");
    EXPECT_EQ(Movimentos(*C.GrdMovtoDeTerceiros), "");
    Driver::Clica(*C.BtnSair);
  });
  Driver::Clica(*Sel.BtnConsulta);
  EXPECT_TRUE(Aberta);

  Driver::Clica(*Sel.EdNumeroSerie);
  Driver::Digita("SN-9");
  QuandoConsultar([&](TCustomForm& F) {
    auto& C = dynamic_cast<TConMovtoNumeroSerie&>(F);
    EXPECT_EQ(LinhasDaGrade(*C.GrdProdutos, {"CODIGOPRODUTO"}), "");
    EXPECT_EQ(LinhasDaGrade(*C.GrdNumerosSerie, {"NUMEROSERIE"}), "");
    EXPECT_EQ(LinhasDaGrade(*C.GrdMovtoProprio, {"DOCUMENTO"}), "");
  });
  Driver::Clica(*Sel.BtnConsulta);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The main menu's routines open the selections; the results' routines take
// their filters, an empty date leaving its side open.
TEST_F(MovtoLoteSerieTelas, RotinasAbremAsTelas) {
  const TValorAbertura Vazia = TValorAbertura::DeData(0);
  const struct {
    const char* Rotina;
    TValoresAbertura Valores;
    const char* Classe;
    bool Consulta;
    const char* Lista;  // the lots or serial numbers a result lists
  } Casos[] = {
      {"AbreSelConMovtoLoteProduto", {}, "TSelConMovtoLoteProduto", false, ""},
      {"AbreSelConMovtoNumeroSerie", {}, "TSelConMovtoNumeroSerie", false, ""},
      {"AbreConMovtoLoteProduto", {0, 920, 0, 0, 0, 0, 4, Vazia, Vazia, Vazia, Vazia}, "TConMovtoLoteProduto", true,
       "L-04"},
      {"AbreConMovtoNumeroSerie",
       {TValorAbertura::DeTexto("01"), 0, 0, 0, 0, TValorAbertura::DeTexto("SN-2"), Vazia, Vazia},
       "TConMovtoNumeroSerie", true, "SN-2"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Rotina);
    std::string Lista;
    const auto Le = [&Lista](TCustomForm& F) {
      if (auto* L = dynamic_cast<TConMovtoLoteProduto*>(&F)) Lista = LinhasDaGrade(*L->GrdLotes, {"NUMERO"});
      if (auto* N = dynamic_cast<TConMovtoNumeroSerie*>(&F)) Lista = LinhasDaGrade(*N->GrdNumerosSerie, {"NUMEROSERIE"});
      F.Close();
    };
    if (C.Consulta)
      QuandoConsultar(Le);
    else
      Janelas.QuandoAbrir(Le);
    const size_t Antes = Janelas.Mostrados().size();
    AbreRotina(C.Rotina, nullptr, C.Valores);
    ASSERT_GT(Janelas.Mostrados().size(), Antes);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, C.Classe);
    EXPECT_EQ(Lista, C.Lista);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The four forms laid out as shown: no control covers another or sticks
// out, no caption is cut, each fits a 1366 x 768 screen.
TEST_F(MovtoLoteSerieTelas, FormsSemSobreposicaoNemCortes) {
  TSelConMovtoLoteProduto SelLote(nullptr);
  TConMovtoLoteProduto Lote(nullptr);
  TSelConMovtoNumeroSerie SelSerie(nullptr);
  TConMovtoNumeroSerie Serie(nullptr);
  for (TForm* Form : std::vector<TForm*>{&SelLote, &Lote, &SelSerie, &Serie}) {
    SCOPED_TRACE(Form->Name());
    Form->Show();
    for (const std::string& F : FalhasDisposicao(*Form)) ADD_FAILURE() << F;
    EXPECT_LE(Form->Width(), 1366);
    EXPECT_LE(Form->Height(), 768);
    Form->Close();
  }
}

}  // namespace

namespace {

// On the demonstration data, in process and over the real server on
// 127.0.0.1: the paint's lots with their entry into the warehouse, the
// drill's serial numbers each entered into own stock.
TEST(MovtoLoteSerieDemonstracao, LotesENumerosDeSerieDaDemonstracao) {
  for (const TTransporte Transporte : {TTransporte::Local, TTransporte::Tcp}) {
    SCOPED_TRACE(Transporte == TTransporte::Tcp ? "tcp" : "local");
    TSessaoTelas Sessao("ADMINISTRADOR", Transporte);
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    Sessao.CarregaDemonstracao();
    EXPECT_EQ(Sessao.PorTcp(), Transporte == TTransporte::Tcp);
    TConMovtoLoteProduto Lote(nullptr);
    Lote.Carrega();
    EXPECT_EQ(LinhasDaGrade(*Lote.GrdProdutos, {"CODIGOPRODUTO"}), "01.003.0001");
    EXPECT_EQ(LinhasDaGrade(*Lote.GrdLotes, {"NUMERO", "SALDO"}), "L-001/8,000 L-002/4,000");
    EXPECT_EQ(LinhasDaGrade(*Lote.GrdMovimentos, {"CalcOrigem", "DOCUMENTO", "ENTRADASAIDA"}),
              "Lcto Estoque Avulso/NF 1003/E");
    TConMovtoNumeroSerie Serie(nullptr);
    Serie.Filtros.Familia = "01.003";
    Serie.Carrega();
    EXPECT_EQ(LinhasDaGrade(*Serie.GrdProdutos, {"CODIGOPRODUTO"}), "01.003.0002");
    EXPECT_EQ(LinhasDaGrade(*Serie.GrdNumerosSerie, {"NUMEROSERIE"}), "FI-0001 FI-0002 FI-0003");
    EXPECT_EQ(LinhasDaGrade(*Serie.GrdMovtoProprio, {"TIPOENTRADASAIDA", "DOCUMENTO"}), "E/NF 1003");
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

}  // namespace
