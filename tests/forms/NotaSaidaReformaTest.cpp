// The IBS, CBS and IS of an outgoing invoice typed through its screen and
// saved over the real server and database: each item's columns and the
// header's totals as worked by hand, the stop of a year without the CBS
// rate (nothing saved, then saved once the rate is registered) and a
// Simples Nacional company before and after its start date.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/SelDuplicaNFSaida.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/AliquotaReformaTeste.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Customer 10 of the company's state; operation 20 (sale, nature 60);
// series 30; price table 30; products 080 (full taxation, 000/000001), 082
// (reduced by 60 %, 200/200034) and 083 (wholly deferred, 510/510001), the
// codes on the product; the rates of 2026 and the IBS of 2027 as seeded.
class NotaSaidaReforma : public ::testing::Test {
protected:
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update EMPRESAS set SIMPLESNACIONAL = 'N', INICIOIBSCBSSIMPLES = '2027-01-01' where PK = 1",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, EDITADATAEMISSAONF) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S', 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.102', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
        "delete from CLASSIFICACAOTRIBUTARIA where FK_EMPRESAS = 1",
        "insert into CLASSIFICACAOTRIBUTARIA (PK, FK_EMPRESAS, CODIGO, CST, DESCRICAO) values (1, 1, '000001', '000',"
        " 'INTEGRAL')",
        "insert into CLASSIFICACAOTRIBUTARIA (PK, FK_EMPRESAS, CODIGO, CST, REDUCAO, PERCREDUCAOIBS, PERCREDUCAOCBS,"
        " DESCRICAO) values (2, 1, '200034', '200', 'S', 60, 60, 'ALIMENTOS')",
        "insert into CLASSIFICACAOTRIBUTARIA (PK, FK_EMPRESAS, CODIGO, CST, DIFERIMENTO, PERCDIFERIMENTO, DESCRICAO)"
        " values (3, 1, '510001', '510', 'S', 100, 'ENERGIA')",
    });
    for (const auto& [Pk, Codigo, Descricao, Cst, Classificacao] :
         {std::tuple{80, "080", "TUBO PVC", "000", "000001"}, std::tuple{82, "082", "ARROZ", "200", "200034"},
          std::tuple{83, "083", "ENERGIA", "510", "510001"}}) {
      const std::string P = std::to_string(Pk);
      Sessao.Executa(
          {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
           " CSTIBSCBS, CCLASSTRIB) values (" +
               P + ", '" + Codigo + "', '" + Descricao + "', 'S', 1, 1, '" + Cst + "', '" + Classificacao + "')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
           " values (" +
               P + "0, " + P + ", '" + Codigo + "', '" + Descricao + "', '" + Descricao + "', 'S')",
           "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + P + ", " + P +
               ", 30, 1)"});
    }
    Configura(
        "FK_OPNOTAFISCALORCAMENTO = 20, FK_CLIENTEDEFAULTVENDA = 10, NOTASAIDASEMPEDIDO = 'S',"
        " EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S'");
    GravaIniCliente("Client", "TabelaPreco", "30");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TCadNotaFiscalSaida& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    Driver::Clica(*B);
  }
  static void MostraPagina(TCadNotaFiscalSaida& Tela, const std::string& Nome) {
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  static void DigitaNo(TWinControl* C, const std::string& Texto) {
    ASSERT_NE(C, nullptr);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    Driver::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static void DigitaEm(TCadNotaFiscalSaida& Tela, const std::string& Nome, const std::string& Texto) {
    DigitaNo(Driver::Procura<TWinControl>(Tela, Nome), Texto);
  }

  struct TItemDigitado {
    const char *Produto, *Quantidade, *Unitario;
  };
  // A new invoice dated Emissao with the items typed, the freight shared by
  // the totals' button and the first discount's percentage; saved.
  int GravaNota(const std::string& Emissao, const std::vector<TItemDigitado>& Itens, const char* Frete = nullptr,
                const char* Desconto = nullptr) {
    int Pk = 0;
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Clica(Tela, "BtnInclue");
      Pk = Tela.DataSet().FieldByName("PK").AsInteger();
      DigitaEm(Tela, "DBEDDataEmissao", Emissao);
      EnderecoFaturamentoCompleto(Tela, true);
      MostraPagina(Tela, "TSItens");
      for (const TItemDigitado& I : Itens) {
        if (!Tela.cdsItensNotaFiscalSaida.EmEdicao()) Clica(Tela, "BtnInclueItensNota");
        DigitaEm(Tela, "DbLCBCodProduto", I.Produto);
        DigitaEm(Tela, "DbENQuantidadeItem", I.Quantidade);
        DigitaEm(Tela, "DbENValorUnitarioBruto", I.Unitario);
        Clica(Tela, "BtnGravaItensNota");
      }
      if (Tela.cdsItensNotaFiscalSaida.EmEdicao()) Clica(Tela, "BtnCancelaItensNota");
      if (Frete) {
        MostraPagina(Tela, "TSTransporte");
        DigitaEm(Tela, "DbENValorFrete", Frete);
      }
      if (Desconto) {
        MostraPagina(Tela, "TSComplemento");
        DigitaEm(Tela, "DBENPercDesconto1", Desconto);
      }
      if (Frete) {
        MostraPagina(Tela, "TSTotais");
        Clica(Tela, "BitBtn1");
      }
      if (AntesDeGravar) AntesDeGravar(Tela);
      Clica(Tela, "BtnGrava");
      if (Tela.Barra().Modo() != 0) {
        Mensagens = Roteiro.Textos();
        Roteiro.Responde("Sim");
        Clica(Tela, "BtnCancela");
      }
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
    return Pk;
  }
  // The columns of the item of that number, "null" for an empty one.
  std::vector<std::string> ColunasDoItem(int Nota, int Item, const std::string& Colunas) {
    const TLinhas L = Sessao.Linhas("select " + Colunas + " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " +
                                    std::to_string(Nota) + " and CODITEM = " + std::to_string(Item));
    return L.empty() ? std::vector<std::string>{} : L.front();
  }
  std::vector<std::string> ColunasDaNota(int Nota, const std::string& Colunas) {
    const TLinhas L = Sessao.Linhas("select " + Colunas + " from NOTAFISCALSAIDA where PK = " + std::to_string(Nota));
    return L.empty() ? std::vector<std::string>{} : L.front();
  }
  int Contagem(const std::string& Sql) { return std::stoi(Sessao.Valor(Sql)); }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::vector<std::string> Mensagens;
  // What is typed on the invoice just before "Grava".
  std::function<void(TCadNotaFiscalSaida&)> AntesDeGravar;
};

const std::string ColunasItem =
    "CSTIBSCBS, CCLASSTRIB, VALORTOTAL, DESCONTOPROPORCIONAL, FRETEPROPORCIONAL, VALORICMS, VALORPIS, VALORCOFINS,"
    " BASEIBSCBS, ALIQUOTAIBSUF, VALORIBSUF, ALIQUOTAIBSMUN, VALORIBSMUN, ALIQUOTACBS, VALORCBS, VALORIBS,"
    " PERCREDUCAOIBS, PERCREDUCAOCBS, ALIQEFETIBSUF, ALIQEFETCBS, PERCDIFERIMENTO, VALORDIFERIMENTOIBSUF,"
    " VALORDIFERIMENTOCBS, VALORIS";
const std::string ColunasTotais =
    "BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORIBS, VALORCBS, VALORDIFERIMENTOIBSUF, VALORDIFERIMENTOIBSMUN,"
    " VALORDIFERIMENTOCBS, VALORIS";

}  // namespace

// In 2026 (IBS of the state 0,1 %, of the municipality 0 %, CBS 0,9 %),
// with a discount of 10 % and a freight of 13,00 that the weightless goods
// share in halves, no ICMS, PIS nor COFINS:
// 080 4 x 250,00: base 1.000,00 - 100,00 + 6,50 = 906,50; IBS 0,9065 ->
//     0,91; CBS 8,1585 -> 8,16.
// 082 2 x 150,00 reduced by 60 %: base 300,00 - 30,00 + 6,50 = 276,50 at
//     0,04 % and 0,36 %: IBS 0,1106 -> 0,11; CBS 0,9954 -> 1,00.
// Totals: base 1.183,00; IBS 1,02; CBS 9,16; nothing deferred.
TEST_F(NotaSaidaReforma, ReducaoDescontoEFreteComoCalculadosAMao) {
  const int Nota = GravaNota("04052026", {{"080", "4", "250"}, {"082", "2", "150"}}, "13", "10");
  ASSERT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)), 1)
      << (Mensagens.empty() ? "" : Mensagens.back());
  const struct {
    int Item;
    std::vector<std::string> Valores;
  } Esperados[] = {
      {1, {"000",  "000001", "1000.00", "100.00", "6.50", "null", "null", "null", "906.50", "0.1000", "0.91", "0.0000",
           "0.00", "0.9000", "8.16",    "0.91",   "null", "null", "null", "null", "null",   "null",   "null", "null"}},
      {2, {"200",     "200034",  "300.00", "30.00",  "6.50", "null",   "null", "null",
           "276.50",  "0.1000",  "0.11",   "0.0000", "0.00", "0.9000", "1.00", "0.11",
           "60.0000", "60.0000", "0.0400", "0.3600", "null", "null",   "null", "null"}},
  };
  for (const auto& E : Esperados) {
    SCOPED_TRACE("item " + std::to_string(E.Item));
    EXPECT_EQ(ColunasDoItem(Nota, E.Item, ColunasItem), E.Valores);
  }
  EXPECT_EQ(ColunasDaNota(Nota, ColunasTotais),
            (std::vector<std::string>{"1183.00", "1.02", "0.00", "1.02", "9.16", "0.00", "0.00", "0.00", "null"}));
}

// 083 1 x 500,00 wholly deferred in 2026: base 500,00; IBS 0,50 and CBS
// 4,50 deferred, none due.
TEST_F(NotaSaidaReforma, DiferimentoComoCalculadoAMao) {
  const int Nota = GravaNota("04052026", {{"083", "1", "500"}});
  ASSERT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)), 1)
      << (Mensagens.empty() ? "" : Mensagens.back());
  EXPECT_EQ(ColunasDoItem(Nota, 1, ColunasItem),
            (std::vector<std::string>{"510",    "510001", "500.00", "null",   "null",     "null",   "null", "null",
                                      "500.00", "0.1000", "0.00",   "0.0000", "0.00",     "0.9000", "0.00", "0.00",
                                      "null",   "null",   "null",   "null",   "100.0000", "0.50",   "4.50", "null"}));
  EXPECT_EQ(ColunasDaNota(Nota, ColunasTotais),
            (std::vector<std::string>{"500.00", "0.00", "0.00", "0.00", "0.00", "0.50", "0.00", "4.50", "null"}));
}

// 2027 has no CBS rate: the save stops with the message and nothing is
// saved; with the rate of 8,8 % typed on the rates screen the same invoice saves: 080
// 1 x 100,00, IBS 0,05 + 0,05, CBS 8,80.
TEST_F(NotaSaidaReforma, AnoSemAliquotaDaCBSNaoGrava) {
  const int Antes = Contagem("select count(*) from NOTAFISCALSAIDA");
  GravaNota("11012027", {{"080", "1", "100"}});
  ASSERT_FALSE(Mensagens.empty());
  EXPECT_EQ(Mensagens.back(), "Não há alíquota da CBS cadastrada para o ano de 2027.");
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA"), Antes);
  DigitaAliquotaCBS("2027", "8,8");
  ASSERT_EQ(Sessao.Valor("select ALIQUOTA from ALIQUOTAREFORMA where ANO = 2027 and TRIBUTO = 'CBS'"), "8.8000");
  Mensagens.clear();
  const int Nota = GravaNota("11012027", {{"080", "1", "100"}});
  ASSERT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)), 1)
      << (Mensagens.empty() ? "" : Mensagens.back());
  EXPECT_EQ(ColunasDaNota(Nota, ColunasTotais),
            (std::vector<std::string>{"100.00", "0.05", "0.05", "0.10", "8.80", "0.00", "0.00", "0.00", "null"}));
}

// A Simples Nacional company writes nothing before its start date and the
// full group from it: 080 1 x 100,00 in 2026, IBS 0,10, CBS 0,90.
TEST_F(NotaSaidaReforma, SimplesAntesEDepoisDoInicio) {
  const struct {
    const char* Inicio;
    std::vector<std::string> Totais;
  } Casos[] = {
      {"2027-01-01", {"null", "null", "null", "null", "null", "null", "null", "null", "null"}},
      {"2026-03-01", {"100.00", "0.10", "0.00", "0.10", "0.90", "0.00", "0.00", "0.00", "null"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Inicio);
    Sessao.Executa({"update EMPRESAS set SIMPLESNACIONAL = 'S', INICIOIBSCBSSIMPLES = '" + std::string(C.Inicio) +
                    "' where PK = 1"});
    RecarregaConfiguracaoLoja();
    const int Nota = GravaNota("04052026", {{"080", "1", "100"}});
    ASSERT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)), 1)
        << (Mensagens.empty() ? "" : Mensagens.back());
    EXPECT_EQ(ColunasDaNota(Nota, ColunasTotais), C.Totais);
    EXPECT_EQ(ColunasDoItem(Nota, 1, "CSTIBSCBS").at(0), C.Totais[0] == "null" ? "null" : "000");
  }
}

// The item's codes come from the state rule of its NCM for the operation's
// states (the customer without an address is inside the company's state),
// else from its nature, else from its product: each added in turn takes over.
TEST_F(NotaSaidaReforma, CodigosDaRegraEstadualDaNaturezaOuDoProduto) {
  const std::string SP = "(select PK from ESTADOS where SIGLAESTADOS = 'SP')";
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = " + SP + " where PK = 1",
                  "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO) values (700, '7318.15.00')",
                  "update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = 700 where PK = 80",
                  "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM,"
                  " FK_ESTADOSDESTINO, FK_SITUACAOTRIBUTARIAICMS) values (1, 700, " +
                      SP + ", " + SP + ", 1)"});
  const struct {
    const char* Caso;
    std::string Passo;
    std::vector<std::string> Codigos;
  } Casos[] = {
      {"produto", "update PRODUTOS set CSTIBSCBS = '000' where PK = 80", {"000", "000001"}},
      {"natureza",
       "update NATUREZAFISCAL set CSTIBSCBS = '200', CCLASSTRIB = '200034' where PK = 60",
       {"200", "200034"}},
      {"regra estadual",
       "update SITUACAOTRIBUTARIAICMSPORESTADO set CSTIBSCBS = '510', CCLASSTRIB = '510001' where PK = 1",
       {"510", "510001"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({C.Passo});
    const int Nota = GravaNota("04052026", {{"080", "1", "100"}});
    ASSERT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)), 1)
        << (Mensagens.empty() ? "" : Mensagens.back());
    EXPECT_EQ(ColunasDoItem(Nota, 1, "CSTIBSCBS, CCLASSTRIB"), C.Codigos);
  }
}

// A state's purchase (ente 2) with the reducer of 20 % for a supply
// (operation 1) typed on "Complemento": 080 1 x 1.000,00 in 2026 at
// 0,1 % x 0,8 = 0,08 % gives the state's IBS 0,80 and at 0,9 % x 0,8 =
// 0,72 % the CBS 7,20; what would be due without the reducer, 1,00 and
// 9,00, is kept beside them.
TEST_F(NotaSaidaReforma, CompraGovernamentalDigitadaNoComplemento) {
  AntesDeGravar = [](TCadNotaFiscalSaida& Tela) {
    MostraPagina(Tela, "TSComplemento");
    DigitaEm(Tela, "DBCBEnteGovernamental", "2");
    DigitaEm(Tela, "DBENPercRedutorCompraGov", "20");
    DigitaEm(Tela, "DBCBOperacaoGovernamental", "1");
  };
  const int Nota = GravaNota("04052026", {{"080", "1", "1000"}});
  ASSERT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)), 1)
      << (Mensagens.empty() ? "" : Mensagens.back());
  EXPECT_EQ(ColunasDaNota(Nota, "ENTEGOVERNAMENTAL, PERCREDUTORCOMPRAGOV, OPERACAOGOVERNAMENTAL, VALORIBSUF, VALORCBS"),
            (std::vector<std::string>{"2", "20.0000", "1", "0.80", "7.20"}));
  EXPECT_EQ(ColunasDoItem(Nota, 1,
                          "VALORIBSUF, VALORCBS, ALIQCOMPRAGOVIBSUF, VALORCOMPRAGOVIBSUF, ALIQCOMPRAGOVCBS,"
                          " VALORCOMPRAGOVCBS"),
            (std::vector<std::string>{"0.80", "7.20", "0.1000", "1.00", "0.9000", "9.00"}));
}

// The copy of a 2026 invoice is issued today, so its items and totals take
// this year's rates, not the values the source keeps. In 2026: 080 1 x
// 100,00, IBS 0,10, CBS 0,90; 082 1 x 150,00 at 0,04 % and 0,36 %: IBS
// 0,06, CBS 0,54. With this year's IBS at 0,05 % + 0,05 % and CBS at 8,8 %:
// 080 IBS 0,05 + 0,05, CBS 8,80; 082 at 0,02 % + 0,02 % and 3,52 %: IBS 0,03
// + 0,03, CBS 5,28. Without this year's CBS rate the copy stops with the
// message and no invoice is made.
TEST_F(NotaSaidaReforma, CopiaComOsValoresDoSeuAno) {
  const int Nota = GravaNota("04052026", {{"080", "1", "100"}, {"082", "1", "150"}});
  ASSERT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)), 1)
      << (Mensagens.empty() ? "" : Mensagens.back());
  const std::string Totais = "BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORIBS, VALORCBS";
  ASSERT_EQ(ColunasDaNota(Nota, Totais), (std::vector<std::string>{"250.00", "0.16", "0.00", "0.16", "1.44"}));
  const std::string Ano = Sessao.Valor("select extract(year from current_date) from RDB$DATABASE");
  // The dialog finds the source by its number.
  Sessao.Executa({"update NOTAFISCALSAIDA set CODIGONOTA = 10 where PK = " + std::to_string(Nota),
                  "update SERIENOTA set SEQUENCIAL = 'S', ULTIMONUMERO = 10 where PK = 30",
                  "delete from ALIQUOTAREFORMA where ANO = " + Ano, InsereAliquotaReforma(Ano, "IBSUF", "0.05"),
                  InsereAliquotaReforma(Ano, "IBSMUN", "0.05")});
  const auto Duplica = [&] {
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& D = dynamic_cast<TSelDuplicaNFSaida&>(F);
      Driver::Clica(*D.BtnConfirma);
      if (D.ModalResult() == mrNone) Driver::Clica(*D.BtnCancela);
    });
    const int Copia = AbreSelDuplicaNFSaida(nullptr, 30, Nota);
    const std::vector<std::string> T = Roteiro.Textos();
    return std::pair{Copia, std::vector<std::string>(T.begin() + static_cast<long>(Antes), T.end())};
  };
  const int Notas = Contagem("select count(*) from NOTAFISCALSAIDA");
  const auto [Nenhuma, Recusa] = Duplica();
  EXPECT_EQ(Nenhuma, 0);
  EXPECT_EQ(Recusa, std::vector<std::string>{"Não há alíquota da CBS cadastrada para o ano de " + Ano + "."});
  EXPECT_EQ(Contagem("select count(*) from NOTAFISCALSAIDA"), Notas);

  Sessao.Executa({InsereAliquotaReforma(Ano, "CBS", "8.8")});
  const auto [Copia, Avisos] = Duplica();
  ASSERT_NE(Copia, 0);
  EXPECT_EQ(Avisos, std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select DATAEMISSAO - current_date from NOTAFISCALSAIDA where PK = " + std::to_string(Copia)),
            "0");
  const std::string Colunas = "BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORCBS, VALORIBS, ALIQEFETIBSUF, ALIQEFETCBS";
  EXPECT_EQ(ColunasDoItem(Copia, 1, Colunas),
            (std::vector<std::string>{"100.00", "0.05", "0.05", "8.80", "0.10", "null", "null"}));
  EXPECT_EQ(ColunasDoItem(Copia, 2, Colunas),
            (std::vector<std::string>{"150.00", "0.03", "0.03", "5.28", "0.06", "0.0200", "3.5200"}));
  EXPECT_EQ(ColunasDaNota(Copia, Totais), (std::vector<std::string>{"250.00", "0.08", "0.08", "0.16", "14.08"}));
  EXPECT_EQ(ColunasDaNota(Nota, Totais), (std::vector<std::string>{"250.00", "0.16", "0.00", "0.16", "1.44"}));
}
