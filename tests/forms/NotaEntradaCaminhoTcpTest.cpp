// An incoming invoice's whole road over a real server on 127.0.0.1: three
// items typed (goods under ST, goods with IPI, a service), an item's tax
// dialog confirmed, the totals and the supplier's three-installment title
// made by the form, the title apportioned by financial class, area and cost
// centre through their toolbars, saved; read back through the server, the
// title is the invoice's total, its installments add up to it to the cent
// and each apportionment makes 100 % and the title's value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCaminhoEntrada = TDriverSemJanela;
using TTextosCaminhoEntrada = std::vector<std::string>;

// The company in SP buying from supplier 10 in MG (interstate 12 %, SP 18 %)
// under operation 20, which makes titles; the supplier's condition 3 pays in
// three. A1 is taxed by ST (CST 10, 40 % margin), B1 has IPI 10 %, S1 is a
// service. The three apportionments in use, with class 21, areas 1 to 3 and
// cost centres 1 and 2.
const std::vector<std::string> CadastroCaminhoEntrada{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "update CONFIGURACAOLOJA set NOTAENTRADASEMPEDIDO = 'S', CASASDECIMAISQTDEENTRADA = 3,"
    " CASASDECIMAISVALORES = 2 where FK_EMPRESAS = 1",
    "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO, UTILIZACLASSFINANCEIRA,"
    " UTILIZARATEIOAREAS, UTILIZARATEIOCENTROCUSTO, ALTERARATEIOLANCAMENTO) values (1, 6, 'S', 'S', 'S', 'S')"
    " matching (FK_EMPRESA)",
    "update EMPRESAS set TIPOEMPRESA = 'C', FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
    "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSPAGAR,"
    " ICMSST1APARCELA, IPI1APARCELA) values (3, 1, 3, '30/60/90', 3, 'S', 'N', 'N')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL, CNPJ,"
    " FK_CONDICAOPAGAMENTO) values (10, 10, 'ACO MINEIRO', 'S', 1, 1, 'N', '11.222.333/0001-81', 3)",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO) values (1, 10, 2, 31,"
    " 'RUA A')",
    "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (1, 31, 35, 12)",
    "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (2, 35, 35, 18)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
    " values (1, 1, '2102', 'COMPRA', 'S', 'S')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
    " values (2, 1, '2403', 'COMPRA ST', 'S', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
    " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMSSUBSTTRIB, FK_NATUREZAINTERESTADUAL,"
    " FK_NATUREZAINTERESTADUALSTRIB) values (20, 20, 'COMPRA A PRAZO', 'E', 1, 1, 'S', 'F', 'S', 1, 2)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
    " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, MARGEMSUBSTRIBUTARIA,"
    " ALIQUOTAICMS, FK_SITUACAOTRIBUTARIAIPI, FK_ENQUADRAMENTOIPI, FK_SITUACAOTRIBUTARIAPIS,"
    " FK_SITUACAOTRIBUTARIACOFINS) values (1, 1, 'A1', 'BATERIA', 1, 1, 1, 'S', 1, 2, 40, 18, 4, 999, 50, 50)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (1, 1, 'A1', 'BATERIA 60AH', 'S')",
    "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, PRECOULTIMACOMPRA) values (1, 10, 1, 100)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
    " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS,"
    " FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI, FK_ENQUADRAMENTOIPI, FK_SITUACAOTRIBUTARIAPIS,"
    " FK_SITUACAOTRIBUTARIACOFINS) values (2, 1, 'B1', 'CABO', 1, 1, 1, 'S', 1, 1, 18, 1, 10, 999, 50, 50)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (2, 2, 'B1', 'CABO 2M', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
    " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI,"
    " FK_ENQUADRAMENTOIPI, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
    " values (3, 1, 'S1', 'INSTALACAO', 10, 1, 1, 'N', 1, 1, 4, 999, 50, 50)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (3, 3, 'S1', 'INSTALACAO', 'S')",
    "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, RECEITADESPESA, ATIVO)"
    " values (71, 1, '21', 'COMPRAS', 'D', 'S')",
    "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (91, 1, 1, 'COMERCIAL', 'S')",
    "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (92, 1, 2, 'INDUSTRIAL', 'S')",
    "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (93, 1, 3, 'LOGISTICA', 'S')",
    "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO)"
    " values (81, 1, 1, 'LOJA', 'S')",
    "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO)"
    " values (82, 1, 2, 'OFICINA', 'S')",
};

struct TItemCaminho {
  const char *Produto, *Quantidade, *ValorBruto;
};

// A line of an apportionment: its target's code and, empty, the rest of the title.
struct TLinhaCaminho {
  const char *Codigo, *Percentual;
};

class NotaEntradaCaminhoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa(CadastroCaminhoEntrada);
    RecarregaConfiguracaoLoja();
  }
  TTextosCaminhoEntrada Desde(size_t Antes) {
    const TTextosCaminhoEntrada Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  TTextosCaminhoEntrada Clique(TCustomForm& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    auto* C = DriverCaminhoEntrada::Procura<TControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (C) DriverCaminhoEntrada::Clica(*C);
    return Desde(Antes);
  }
  // The control (a lookup's edit) shown on its page, clicked, typed over and left by Tab.
  TTextosCaminhoEntrada Digita(TWinControl* C, const std::string& Texto) {
    EXPECT_NE(C, nullptr);
    if (!C) return {};
    for (TWinControl* P = C->Parent(); P; P = P->Parent())
      if (auto* Pagina = dynamic_cast<TTabSheet*>(P)) Pagina->PageControl()->SetActivePage(Pagina);
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverCaminhoEntrada::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverCaminhoEntrada::Digita(Texto);
    DriverCaminhoEntrada::Pressiona(Teclas::VK_TAB);
    return Desde(Antes);
  }
  TTextosCaminhoEntrada Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    return Digita(DriverCaminhoEntrada::Procura<TWinControl>(Tela, Nome), Texto);
  }
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = DriverCaminhoEntrada::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The lines of an apportionment typed through its toolbar on its tab.
  void Apropria(TCadNotaFiscalEntrada& Tela, const std::string& Lista, const char* Aba, const char* Alvo,
                const std::vector<TLinhaCaminho>& Linhas) {
    SCOPED_TRACE(Lista);
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Lista);
    for (const TLinhaCaminho& L : Linhas) {
      MostraAba(Tela, Aba);
      ASSERT_EQ(Clique(Tela, "BtnInclue" + Lista), TTextosCaminhoEntrada{});
      EXPECT_EQ(Digita(D.Controles.at(Alvo), L.Codigo), TTextosCaminhoEntrada{}) << L.Codigo;
      if (*L.Percentual) {
        EXPECT_EQ(Digita(D.Controles.at("PERCENTUAL"), L.Percentual), TTextosCaminhoEntrada{}) << L.Codigo;
      }
      EXPECT_EQ(Clique(Tela, "BtnGrava" + Lista), TTextosCaminhoEntrada{}) << L.Codigo;
    }
    // The lines make the title: the toolbar starts no other.
    EXPECT_EQ(D.DataSet.State(), TDataSetState::dsBrowse);
  }
  // The form opened by its routine on the invoice (0: none).
  void NaNota(int Pk, const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    AbreCadNotaFiscalEntrada(nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }
  // A list's lines as "code percentage value", its sums after them.
  static TTextosCaminhoEntrada Linhas(TKvClientDataSet& L, const char* Codigo) {
    TTextosCaminhoEntrada V;
    for (L.First(); !L.Eof(); L.Next())
      V.push_back(L.FieldByName(Codigo).AsString() + " " +
                  TDecimal::DeReal(L.FieldByName("PERCENTUAL").AsFloat(), 6).ParaTexto() + " " +
                  L.FieldByName("VALOR").AsBCD().ParaTexto());
    V.push_back(TDecimal::DeReal(L.FieldByName("CalcTotalPercRateio").AsFloat(), 6).ParaTexto() + " " +
                TDecimal::DeReal(L.FieldByName("CalcTotalRateio").AsFloat(), 2).ParaTexto());
    return V;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A1: 6 x 100.00 = 600.00, ICMS 12 % 72.00, ST base 600 x 1.4 = 840.00, ST
// 18 % 151.20 - 72.00 = 79.20. B1: 5 x 20.00 = 100.00, IPI 10 % 10.00, ICMS
// 12 % 12.00. S1: a service of 50.00, no ICMS or IPI. The invoice: goods
// 700.00 + services 50.00 + IPI 10.00 + ST 79.20 = 839.20, all of it the
// title's. The title comes with A1, 679.20 in three of 226.40; each later
// total rescales them, the last taking the rest: B1's 789.20 gives 226.40 x
// 789.20 / 679.20 = 263.0666, so 263.07, 263.07 and 263.06; S1's 839.20
// gives 263.07 x 839.20 / 789.20 = 279.7366, so 279.74, 279.74 and 279.72.
// The class takes the title whole; areas 1 and 2 33.333333 % each, 279.73,
// area 3 the rest, 33.333334 % and 279.74; cost centre 1 50 % 419.60 and 2
// the rest.
TEST_F(NotaEntradaCaminhoPeloServidor, NotaDeTresItensComTituloApropriadoGravadaELidaDeVolta) {
  NaNota(0, [&](TCadNotaFiscalEntrada& Tela) {
    ASSERT_EQ(Clique(Tela, "BtnInclue"), TTextosCaminhoEntrada{});
    for (const auto& [Controle, Texto] : std::vector<std::pair<const char*, const char*>>{
             {"DBEDCodigoNota", "960"},
             {"DBEDSerieNota", "1"},
             {"DBEDModeloNota", "55"},
             {"DBEDDataEmissao", "10032026"},
             {"DBEDDataLancamento", "11032026"},
             {"DbLCBOpNotaFiscal", "20"},
             {"DbLCBFornecedores", "10"}})
      EXPECT_EQ(Digita(Tela, Controle, Texto), TTextosCaminhoEntrada{}) << Controle;
    for (const TItemCaminho& Item : {TItemCaminho{"A1", "6", ""}, TItemCaminho{"B1", "5", "20"},
                                     TItemCaminho{"S1", "1", "50"}}) {
      SCOPED_TRACE(Item.Produto);
      ASSERT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosCaminhoEntrada{});
      EXPECT_EQ(Digita(Tela, "DbLCBCodProduto", Item.Produto), TTextosCaminhoEntrada{});
      EXPECT_EQ(Digita(Tela, "DbENQuantidadeItem", Item.Quantidade), TTextosCaminhoEntrada{});
      if (*Item.ValorBruto) {
        EXPECT_EQ(Digita(Tela, "DbENValorUnitarioBruto", Item.ValorBruto), TTextosCaminhoEntrada{});
      }
      if (Tela.cdsItensNota().FieldByName("FK_UNIDADEMEDIDA").AsInteger() == 0) {
        EXPECT_EQ(Digita(Tela, "DbLCBUnidade", "UN"), TTextosCaminhoEntrada{});
      }
      // The item with IPI through its tax dialog, confirmed as it shows it.
      if (std::string(Item.Produto) == "B1") {
        bool Confirmou = false;
        Janelas.QuandoAbrir([&](TCustomForm& F) {
          EXPECT_EQ(F.Name(), "TributacaoNFEntrada");
          EXPECT_EQ(Clique(F, "BtnConfirma"), TTextosCaminhoEntrada{});
          Confirmou = F.ModalResult() == mrOk;
        });
        EXPECT_EQ(Clique(Tela, "BtnTributacao"), TTextosCaminhoEntrada{});
        EXPECT_TRUE(Confirmou);
      }
      EXPECT_EQ(Clique(Tela, "BtnGravaItensNota"), TTextosCaminhoEntrada{});
    }
    TKvClientDataSet& I = Tela.cdsItensNota();
    if (I.State() == TDataSetState::dsInsert) {
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnCancelaItensNota");
    }
    ASSERT_EQ(I.RecordCount(), 3);
    TKvClientDataSet& N = Tela.DataSet();
    std::string Totais;
    for (const char* Campo : {"VALORMERCADORIAS", "VALORSERVICO", "TOTALIPI", "VALORICMSSUBTRIBUT", "VALORTOTAL"})
      Totais += N.FieldByName(Campo).AsBCD().ParaTexto() + " ";
    EXPECT_EQ(Totais, "700.00 50.00 10.00 79.20 839.20 ");
    ASSERT_FALSE(Tela.cdsTitulosPagar.IsEmpty());
    EXPECT_EQ(Tela.cdsTitulosPagar.FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "839.20");
    EXPECT_EQ(Tela.cdsParcelasPagar.RecordCount(), 3);

    Apropria(Tela, "ApropriacaoClassFinanceira", "TSApropClassFinanceira", "FK_CLASSFINANCEIRA", {{"21", ""}});
    Apropria(Tela, "ApropriacaoAreas", "TSApropAreas", "FK_AREAS",
             {{"1", "33,333333"}, {"2", "33,333333"}, {"3", ""}});
    Apropria(Tela, "ApropriacaoCentroCustos", "TSApropCentroCusto", "FK_CENTROCUSTO", {{"1", "50"}, {"2", ""}});
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCaminhoEntrada{});
    if (Tela.DataSet().EmEdicao()) {
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnCancela");
    }
  });
  const std::string Pk = Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 960");
  ASSERT_NE(Pk, "nenhuma");

  NaNota(std::stoi(Pk), [&](TCadNotaFiscalEntrada& Tela) {
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "839.20");
    TKvClientDataSet& Ti = Tela.cdsTitulosPagar;
    ASSERT_EQ(Ti.RecordCount(), 1);
    EXPECT_EQ(Ti.FieldByName("VALORTOTAL").AsBCD().ParaTexto() + " " + Ti.FieldByName("DOCUMENTO").AsString() + " " +
                  Ti.FieldByName("FK_ENTIDADES").AsString(),
              "839.20 000960 10");
    TTextosCaminhoEntrada Parcelas;
    TDecimal Soma;
    for (Tela.cdsParcelasPagar.First(); !Tela.cdsParcelasPagar.Eof(); Tela.cdsParcelasPagar.Next()) {
      Parcelas.push_back(Tela.cdsParcelasPagar.FieldByName("VALORPARCELA").AsBCD().ParaTexto());
      Soma += Tela.cdsParcelasPagar.FieldByName("VALORPARCELA").AsBCD();
    }
    EXPECT_EQ(Parcelas, (TTextosCaminhoEntrada{"279.74", "279.74", "279.72"}));
    EXPECT_EQ(Soma.ComEscala(2).ParaTexto(), "839.20");
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoClassFinanceira, "CODIGOCLASSIFICACAO"),
              (TTextosCaminhoEntrada{"21 100.000000 839.20", "100.000000 839.20"}));
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoAreas, "CODIGOAREAS"),
              (TTextosCaminhoEntrada{"1 33.333333 279.73", "2 33.333333 279.73", "3 33.333334 279.74",
                                     "100.000000 839.20"}));
    EXPECT_EQ(Linhas(Tela.cdsApropriacaoCentroCustos, "CODIGOCENTROCUSTO"),
              (TTextosCaminhoEntrada{"1 50.000000 419.60", "2 50.000000 419.60", "100.000000 839.20"}));
  });
}
