// The return invoice of a cancelled maintenance quotation over a real
// database, driven by keys and clicks through its open routine: only
// cancelled quotations not yet sent back are offered; confirming stores one
// invoice with one item of the product, its totals worked by hand, the link
// on the product row and the product's serial number, and the quotation is
// no longer offered; each refusal stores nothing, and a failure inside the
// save keeps neither the invoice nor the link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/FaturaOrcManutCancelados.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcCanc = TDriverSemJanela;

// The station's series 40, the return operation 21 of nature 5916;
// customer 8 of São Paulo; quotation 60 (code 3) cancelled for the drill of
// serial number "FUR-777" whose product controls serial numbers;
// quotation 61 (code 4) approved and quotation 62 (code 5) cancelled but
// already sent back by invoice 900.
const std::vector<std::string> OrcamentosCancelados{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO, SEQUENCIAL)"
    " values (40, 1, 'NF-E', 1, (select PK from MODELODOCUMENTOFISCAL where CODIGO = '55'), 'S', 'S')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FATURAMENTO)"
    " values (1, 1, '5916', 'RETORNO DE CONSERTO', 'S', 'N')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
    " FK_FINALIDADEEMISSAONF, CALCULAICMSSUBSTTRIB, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
    " values (21, 21, 'RETORNO DE CONSERTO', 'S', 1, 1, 1, 'N', 1, 1)",
    "update CONFIGURACAOLOJA set FK_OPNOTAFISCALREMESSA = 21, FK_TIPOCALCULOICMSDEFAULT = 2"
    " where FK_EMPRESAS = 1",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, PESSOAJURIDICA, FK_PAISES)"
    " values (8, 1, 8, 'OFICINA', 'S', 1, 'S', 1)",
    "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (8, 8, 'N', 'N')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
    " FK_ESTADOS) values (8, 8, 2, 'RUA A', '10', 'CENTRO', 'CAMPINAS', '13010000',"
    " (select PK from ESTADOS where SIGLAESTADOS = 'SP'))",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, CONTROLANUMEROSERIE)"
    " values (24, 1, 'FUR', 'FURADEIRA', 'S', 1, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (36, 24, 'FUR', 'FURADEIRA', 'S')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (60, 1, 3, '2026-02-10')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (61, 1, 4, '2026-02-10')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (62, 1, 5, '2026-02-10')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA) values (900, 1, 8,"
    " '2026-02-11', 'N')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " NUMERODESERIE, GARANTIA) values (80, 60, 8, 36, 'FURADEIRA DO CLIENTE', 'FUR-777', 'N')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " NUMERODESERIE, GARANTIA) values (81, 61, 8, 36, 'OUTRA', 'FUR-778', 'N')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " NUMERODESERIE, GARANTIA, FK_NFSREMESSA) values (82, 62, 8, 36, 'DEVOLVIDA', 'FUR-779', 'N', 900)",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 6, '2026-02-12')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (61, 5, '2026-02-12')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (62, 6, '2026-02-12')"};

class FaturaOrcManutCancelados : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(OrcamentosCancelados);
    GravaIniInteiro("Client", "SerieNota", 40);
    RecarregaConfiguracaoLoja();
  }
  void TearDown() override { GravaIniInteiro("Client", "SerieNota", 0); }

  // The routine opened and Acao run on its window, which is then closed.
  void NaTela(const std::function<void(TFaturaOrcManutCancelados&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TFaturaOrcManutCancelados&>(F));
      F.Close();
    });
    AbreFaturaOrcManutCancelados(nullptr);
    EXPECT_TRUE(Abriu);
  }
  // The quotation of that code chosen, the unit value typed and freight type 1 with its freight.
  void Preenche(TFaturaOrcManutCancelados& T, const char* Codigo) {
    DigitaNoForm(T, "DbLCBOrcamento", Codigo, "ENValorUnitarioBruto");
    DigitaNoForm(T, "ENValorUnitarioBruto", "150,00", "DBLCBTipoFrete");
    DigitaNoForm(T, "DBLCBTipoFrete", "1", "ENValorFrete");
    DigitaNoForm(T, "ENValorFrete", "10,00", "ENValorSeguro");
  }
  std::string Valor(const std::string& Sql) { return Sessao.Valor(Sql); }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Only quotation 60 is offered. Confirmed with 150.00 and a freight of 10.00
// (no item carries ICMS, so none is shared): one invoice of the return
// operation and series, not issued, of 150.00 + 10.00 = 160.00, with the
// customer's billing address and one item of the product (quantity 1, the
// memo's description) carrying serial number FUR-777; the product row links
// it, the form is cleared and the quotation is no longer offered.
TEST_F(FaturaOrcManutCancelados, GeraANotaDeRetornoComONumeroDeSerie) {
  NaTela([&](TFaturaOrcManutCancelados& T) {
    auto& Orcamento = dynamic_cast<TKvDbLookupComboBox&>(ControleDoForm(T, "DbLCBOrcamento"));
    for (const char* Codigo : {"4", "5"}) {
      DigitaNoForm(T, "DbLCBOrcamento", Codigo, "ENValorUnitarioBruto");
      EXPECT_TRUE(T.DataSet().FieldByName("FK_OrcamentoManutencao").IsNull()) << Codigo;
    }
    Preenche(T, "3");
    EXPECT_EQ(T.DataSet().FieldByName("FK_OrcamentoManutencao").AsInteger(), 60);
    EXPECT_EQ(T.DataSet().FieldByName("DescricaoProduto").AsString(), "FURADEIRA DO CLIENTE");
    const size_t Antes = Roteiro.Textos().size();
    DriverOrcCanc::Clica(ControleDoForm(T, "BtnConfirma"));
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
    EXPECT_TRUE(T.DataSet().FieldByName("FK_OrcamentoManutencao").IsNull());
    EXPECT_EQ(T.ActiveControl(), &Orcamento);
    DigitaNoForm(T, "DbLCBOrcamento", "3", "ENValorUnitarioBruto");
    EXPECT_TRUE(T.DataSet().FieldByName("FK_OrcamentoManutencao").IsNull());
  });
  ASSERT_EQ(Valor("select count(*) from NOTAFISCALSAIDA where PK <> 900"), "1");
  EXPECT_EQ(Sessao.Linhas("select FK_OPNOTAFISCAL, FK_SERIENOTA, FK_ENTIDADES, NOTAEMITIDA, STATUSNOTA, NOTASERVICO,"
                          " INIBELCTOESTOQUE, TOTALMERCADORIAS, VALORFRETE, TOTALNOTASAIDA from NOTAFISCALSAIDA"
                          " where PK <> 900"),
            (TLinhas{{"21", "40", "8", "N", "N", "N", "N", "150.00", "10.00", "160.00"}}));
  EXPECT_EQ(Valor("select I.FK_NATUREZAFISCAL from ITENSNOTAFISCALSAIDA I where I.FK_NOTAFISCALSAIDA <> 900"), "1");
  EXPECT_EQ(Sessao.Linhas("select I.CODITEM, I.FK_GRADEPRODUTOS, I.DESCRICAOPRODUTO, I.QUANTIDADEITEM,"
                          " I.VALORUNITARIO, I.VALORTOTAL from ITENSNOTAFISCALSAIDA I"
                          " join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA where N.PK <> 900"),
            (TLinhas{{"1", "36", "FURADEIRA DO CLIENTE", "1.000000", "150.000000", "150.00"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECO, ENDERECO, CIDADE, UF from ENDERECOSNFSAIDA"),
            (TLinhas{{"2", "RUA A", "CAMPINAS", "SP"}}));
  EXPECT_EQ(Valor("select FK_NFSREMESSA from PRODUTOSEMMANUTENCAO where PK = 80"),
            Valor("select PK from NOTAFISCALSAIDA where PK <> 900"));
  EXPECT_EQ(Sessao.Linhas("select S.NUMEROSERIE, S.FK_GRADEPRODUTO, M.ENTRADASAIDA from MOVTONUMEROSERIEPRODUTO M"
                          " join NUMEROSERIEPRODUTO S on S.PK = M.FK_NUMEROSERIEPRODUTO"
                          " join ITENSNOTAFISCALSAIDA I on I.PK = M.FK_ITENSNOTAFISCALSAIDA"),
            (TLinhas{{"FUR-777", "36", "S"}}));
}

// A product without its serial number, and an exit date before the billing
// date, are refused with their messages; nothing is stored.
TEST_F(FaturaOrcManutCancelados, RecusasNaoGravamNada) {
  Sessao.Executa({"update PRODUTOSEMMANUTENCAO set NUMERODESERIE = null where PK = 80"});
  NaTela([&](TFaturaOrcManutCancelados& T) {
    Preenche(T, "3");
    size_t Antes = Roteiro.Textos().size();
    DriverOrcCanc::Clica(ControleDoForm(T, "BtnConfirma"));
    EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Número de Série não definido no Orçamento de Manutenção"}));
    Antes = Roteiro.Textos().size();
    DigitaNoForm(T, "EDDataSaida", FormatDateTime("dd/mm/yy", DataFaturamentoAtual() - 1), "EDDataSaida");
    DriverOrcCanc::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Desde(Antes),
              (std::vector<std::string>{"A Data de Saída não pode ser inferior a Data de Emissão da Nota"}));
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Valor("select coalesce(FK_NFSREMESSA, 0) from PRODUTOSEMMANUTENCAO where PK = 80"), "0");
}

// The database refusing the serial number's movement inside the save: no
// invoice, no item and no link are kept, and the form keeps its entries.
TEST_F(FaturaOrcManutCancelados, FalhaNaGravacaoNaoGuardaNotaNemVinculo) {
  Sessao.Executa({"create exception E_TESTEORCCANC 'movimento recusado'",
                  "create trigger T_TESTEORCCANC for MOVTONUMEROSERIEPRODUTO before insert as"
                  " begin exception E_TESTEORCCANC; end"});
  NaTela([&](TFaturaOrcManutCancelados& T) {
    Preenche(T, "3");
    DriverOrcCanc::Clica(ControleDoForm(T, "BtnConfirma"));
    EXPECT_EQ(T.DataSet().FieldByName("FK_OrcamentoManutencao").AsInteger(), 60);
  });
  EXPECT_EQ(Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Valor("select count(*) from ITENSNOTAFISCALSAIDA"), "0");
  EXPECT_EQ(Valor("select coalesce(FK_NFSREMESSA, 0) from PRODUTOSEMMANUTENCAO where PK = 80"), "0");
}

// Without the station's series, or without the return operation, the form is not shown.
TEST_F(FaturaOrcManutCancelados, SemSerieOuOperacaoNaoAbre) {
  const struct {
    const char* Caso;
    int Serie;
    const char* Comando;
    const char* Mensagem;
  } Casos[] = {{"no series", 0, "update CONFIGURACAOLOJA set FK_SERIENOTACAIXA = null", "Série de Nota Fiscal não definida."},
               {"no operation", 40, "update CONFIGURACAOLOJA set FK_OPNOTAFISCALREMESSA = null",
                "Operação de Nota Fiscal de Remessa não definida."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({C.Comando});
    GravaIniInteiro("Client", "SerieNota", C.Serie);
    RecarregaConfiguracaoLoja();
    const size_t Mostrados = Janelas.Mostrados().size();
    const size_t Antes = Roteiro.Textos().size();
    AbreFaturaOrcManutCancelados(nullptr);
    EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
    EXPECT_EQ(Desde(Antes), (std::vector<std::string>{C.Mensagem}));
  }
}

// Freight and insurance are typed only for freight type "1": another type
// zeroes and locks them, the freight typed before included. Two standard
// messages chosen in turn stand in the memo one per line, the first without
// a line break before it, and the lookup is emptied after each.
TEST_F(FaturaOrcManutCancelados, TipoDeFreteEMensagensPadrao) {
  Sessao.Executa({"insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM,"
                  " DESCRICAOREDUZIDA, DESCRICAO) values (1, 1, 1, 1, 'CONSERTO', 'RETORNO DE CONSERTO')",
                  "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM,"
                  " DESCRICAOREDUZIDA, DESCRICAO) values (2, 1, 1, 2, 'GARANTIA', 'SEM GARANTIA')"});
  NaTela([&](TFaturaOrcManutCancelados& T) {
    TKvClientDataSet& P = T.DataSet();
    EXPECT_FALSE(ControleDoForm(T, "ENValorFrete").Enabled());
    Preenche(T, "3");
    EXPECT_EQ(P.FieldByName("ValorFrete").AsBCD(), TDecimal::DeTexto("10.00"));
    DigitaNoForm(T, "DBLCBTipoFrete", "2", "ENValorDespAcessoria");
    EXPECT_TRUE(P.FieldByName("ValorFrete").AsBCD().EhZero());
    EXPECT_FALSE(ControleDoForm(T, "ENValorFrete").Enabled());
    EXPECT_FALSE(ControleDoForm(T, "ENValorSeguro").Enabled());
    for (const char* Codigo : {"1", "2"}) {
      DigitaNoForm(T, "DbLCBObservacaoFiscal", Codigo, "DbLCBObservacaoFiscal");
      DriverOrcCanc::Pressiona(Teclas::VK_TAB);
      EXPECT_TRUE(P.FieldByName("FK_MensagemPadrao").IsNull()) << Codigo;
    }
    EXPECT_EQ(P.FieldByName("MensagemFiscal").AsString(), "RETORNO DE CONSERTO\r\nSEM GARANTIA");
  });
}

// A product registered as a service makes a service-valued return: to the
// company customer under an operation of ISS 5 % and INSS 3 %, 1,000.00 of
// services carry ISS 50.00 and INSS 30.00; the invoice, an NF-e, keeps its
// value of 1,000.00.
TEST_F(FaturaOrcManutCancelados, ProdutoServicoDaNotaDeServicos) {
  Sessao.Executa({"update OPNOTAFISCAL set PERCENTUALISS = 5, PERCENTUALINSS = 3 where PK = 21",
                  "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
                  " values (21, 1, 'MO', 'MAO DE OBRA', 'S', 10)",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
                  " values (31, 21, 'MO', 'MAO DE OBRA', 'S')",
                  "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (63, 1, 6, '2026-02-10')",
                  "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO,"
                  " DESCRICAOPRODUTO, GARANTIA) values (83, 63, 8, 31, 'SERVICO DEVOLVIDO', 'N')",
                  "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
                  " DATA) values (63, 6, '2026-02-12')"});
  NaTela([&](TFaturaOrcManutCancelados& T) {
    DigitaNoForm(T, "DbLCBOrcamento", "6", "ENValorUnitarioBruto");
    DigitaNoForm(T, "ENValorUnitarioBruto", "1000,00", "DBLCBTipoFrete");
    DriverOrcCanc::Clica(ControleDoForm(T, "BtnConfirma"));
    EXPECT_TRUE(T.DataSet().FieldByName("FK_OrcamentoManutencao").IsNull());
  });
  EXPECT_EQ(Sessao.Linhas("select N.TOTALMERCADORIAS, N.VALORSERVICO, N.VALORISS, N.VALORINSS, N.TOTALNOTASAIDA"
                          " from PRODUTOSEMMANUTENCAO P join NOTAFISCALSAIDA N on N.PK = P.FK_NFSREMESSA"
                          " where P.PK = 83"),
            (TLinhas{{"0.00", "1000.00", "50.00", "30.00", "1000.00"}}));
}
