// An incoming invoice given back in part through a real server on
// 127.0.0.1: the supplier and the products made through their registrations'
// providers, the incoming invoice written as rows; a return operation typed
// on a new invoice opens the return selection, one item given back in part,
// the invoice saved; the returned quantities, its IBS and CBS, the
// referenced key and what is left to give back read back; a second return
// above that refused by the quantity's dialog, the rest given back.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/SelDevolucaoNSEntrada.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/AliquotaReformaTeste.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverDevolucaoTcp = TDriverSemJanela;

const char* const ChaveEntrada = "3526.0100.0000.0000.0000.5500.1000.0005.0310.0000.0031";

// Return operation 40 (asking for a supplier, nature 60 of 5.202), series 30
// (numbered in sequence), unit 5 "PC"; the supplier, the two products and
// the incoming invoice are made in the test.
class NotaSaidaDevolucaoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
        " values (5, 1, 'PC', 'Peça', 'N')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.202', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (40, 40, 'DEVOLUCAO', 'S', 1, 1, 4, 'F', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
        "update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }

  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverDevolucaoTcp::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverDevolucaoTcp::Digita(Codigo);
    DriverDevolucaoTcp::Pressiona(Teclas::VK_TAB);
  }
  // The current item of the selection's grid given that quantity through
  // "Altera Quantidade".
  void AlteraQuantidade(TSelDevolucaoNSEntrada& F, const std::string& Quantidade) {
    Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
      DriverDevolucaoTcp::Digita(Quantidade);
      DriverDevolucaoTcp::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
    });
    DriverDevolucaoTcp::Clica(*F.BtnAlteraQtdeItens);
  }
  // The selection's items: item, mark and quantity to give back.
  static std::string Itens(TSelDevolucaoNSEntrada& F) {
    std::string Texto;
    TKvClientDataSet& I = F.cdsItensNotaEntrada;
    for (I.First(); !I.Eof(); I.Next())
      Texto += (Texto.empty() ? "" : "; ") + I.FieldByName("CODITEM").AsString() +
               I.FieldByName("CalcMarcado").AsString() + I.FieldByName("CalcQtdeDevolver").AsString();
    return Texto;
  }
  // A new invoice of the return operation whose selection does Acao (with
  // the supplier and invoice 503 on a line) and gives back the first item
  // in that quantity; saved with its billing address. Answers the invoice's
  // key, the items first proposed and the messages of the save.
  int Devolve(const std::string& Quantidade, std::string& Proposta, std::vector<std::string>& Mensagens) {
    int Pk = 0;
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& Janela) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(Janela);
      DriverDevolucaoTcp::Clica(*T.Barra().BotaoInclue());
      ASSERT_EQ(T.Barra().Modo(), 1);
      Janelas.QuandoAbrir([&](TCustomForm& D) {
        auto& F = dynamic_cast<TSelDevolucaoNSEntrada&>(D);
        Digita(*F.DBLCBEntidade, "710");
        DriverDevolucaoTcp::Clica(*F.BtnInclueNota);
        Digita(*F.DbLCBNota, "503");
        Proposta = Itens(F);
        DriverDevolucaoTcp::Clica(*F.DBGItens);
        DriverDevolucaoTcp::Pressiona(Teclas::VK_HOME);
        AlteraQuantidade(F, Quantidade);
        DriverDevolucaoTcp::Clica(*F.BtnGravaNota);
        DriverDevolucaoTcp::Clica(*F.BtnConfirma);
      });
      Digita(*dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent("DbLCBOpNotaFiscal")), "40");
      EnderecoFaturamentoCompleto(T);
      const size_t Antes = Roteiro.Textos().size();
      Pk = T.DataSet().FieldByName("PK").AsInteger();
      DriverDevolucaoTcp::Clica(*T.Barra().BotaoGrava());
      const std::vector<std::string> Textos = Roteiro.Textos();
      Mensagens.assign(Textos.begin() + static_cast<std::ptrdiff_t>(Antes), Textos.end());
      if (T.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        DriverDevolucaoTcp::Clica(*T.Barra().BotaoCancela());
      }
      Janela.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
    return Pk;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Supplier 710's incoming invoice 503 (its key, series 1, model 55): item 1
// of 10 screws at 5, item 2 of 5 nuts at 10. The first return gives back 4
// screws and the 5 nuts; 6 screws are then left, and a second return of 7
// is refused with the item's remainder, saving nothing.
TEST_F(NotaSaidaDevolucaoPeloServidor, DevolucaoParcialESegundaAcimaDoSaldo) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Fornecedor = NovoFornecedor("710", "FORNECEDOR", {{"FK_PAISES", "1"}});
  const TValoresCadastro Unidades{{"FK_EMPRESAS", "1"}, {"FK_UNIDADEESTOQUE", "5"}, {"FK_UNIDADESAIDA", "5"}};
  const int Parafuso = NovoProduto("P710", "PARAFUSO", Unidades);
  const int Porca = NovoProduto("R710", "PORCA", Unidades);
  Sessao.Executa({
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, VALORTOTAL, SERIENOTA,"
      " MODELONOTAFISCAL, CHAVENFE) values (3, 1, " + std::to_string(Fornecedor) + ", 503, 100, '1', '55', '" +
          ChaveEntrada + "')",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, CODIGOPRODUTO,"
      " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA, QUANTIDADETRIBUTAVEL,"
      " VALORUNITARIOTRIBUTAVEL) values (301, 3, " + std::to_string(Parafuso) + ", 1, 'P710', 'PARAFUSO', 10, 5, 5,"
          " 10, 5)",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, CODIGOPRODUTO,"
      " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA, QUANTIDADETRIBUTAVEL,"
      " VALORUNITARIOTRIBUTAVEL) values (302, 3, " + std::to_string(Porca) + ", 2, 'R710', 'PORCA', 5, 10, 5, 5,"
          " 10)",
  });

  // Both products fully taxed by IBS and CBS; this year's rates IBS 0,05 %
  // + 0,05 % and CBS 8,8 %.
  const std::string Ano = Sessao.Valor("select extract(year from current_date) from RDB$DATABASE");
  Sessao.Executa({"update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
                  "update PRODUTOS set CSTIBSCBS = '000', CCLASSTRIB = '000001' where PK in (select FK_PRODUTOS from"
                  " GRADEPRODUTO where PK in (" +
                      std::to_string(Parafuso) + ", " + std::to_string(Porca) + "))",
                  "delete from ALIQUOTAREFORMA where ANO = " + Ano, InsereAliquotaReforma(Ano, "IBSUF", "0.05"),
                  InsereAliquotaReforma(Ano, "IBSMUN", "0.05"), InsereAliquotaReforma(Ano, "CBS", "8.8")});
  RecarregaConfiguracaoLoja();

  std::string Proposta;
  std::vector<std::string> Mensagens;
  const int Primeira = Devolve("4", Proposta, Mensagens);
  EXPECT_EQ(Proposta, "1X10; 2X5");
  EXPECT_EQ(Mensagens, std::vector<std::string>{});
  ASSERT_NE(Primeira, 0);
  const std::string Nota = std::to_string(Primeira);
  EXPECT_EQ(Sessao.Linhas("select N.FK_OPNOTAFISCAL, N.FK_ENTIDADES, N.TOTALMERCADORIAS from NOTAFISCALSAIDA N"
                          " where N.PK = " + Nota),
            (TLinhas{{"40", std::to_string(Fornecedor), "70.00"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOPRODUTO, I.QUANTIDADEITEM, D.FK_ITENSNOTAENTRADA, D.QUANTIDADE"
                          " from ITENSNOTAFISCALSAIDA I join ITENSDEVOLVIDOSNFSAIDA D on D.FK_ITENSNOTASAIDA = I.PK"
                          " where I.FK_NOTAFISCALSAIDA = " + Nota + " order by I.CODITEM"),
            (TLinhas{{"P710", "4.000000", "301", "4.000000"}, {"R710", "5.000000", "302", "5.000000"}}));
  // The goods given back are taxed as the return's save computes them: 4 x
  // 5,00 = 20,00: IBS 0,01 + 0,01, CBS 1,76; 5 x 10,00 = 50,00: IBS 0,025
  // up to 0,03 twice, CBS 4,40.
  EXPECT_EQ(Sessao.Linhas("select BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORCBS from ITENSNOTAFISCALSAIDA"
                          " where FK_NOTAFISCALSAIDA = " +
                          Nota + " order by CODITEM"),
            (TLinhas{{"20.00", "0.01", "0.01", "1.76"}, {"50.00", "0.03", "0.03", "4.40"}}));
  EXPECT_EQ(Sessao.Linhas("select BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORIBS, VALORCBS from NOTAFISCALSAIDA"
                          " where PK = " +
                          Nota),
            (TLinhas{{"70.00", "0.04", "0.04", "0.08", "6.16"}}));
  EXPECT_EQ(Sessao.Linhas("select NUMERONOTA, SERIENF, MODELONF, CHAVENFE from NFSREFERENCIADASMANUAL"
                          " where FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{"503", "1", "55", ChaveEntrada}}));
  const std::string Saldos = "select I.CODITEM, I.QUANTIDADEITEM - coalesce((select sum(D.QUANTIDADE) from"
                             " ITENSDEVOLVIDOSNFSAIDA D where D.FK_ITENSNOTAENTRADA = I.PK), 0) from ITENSNOTAENTRADA I"
                             " where I.FK_NOTAFISCALENTRADA = 3 order by I.CODITEM";
  EXPECT_EQ(Sessao.Linhas(Saldos), (TLinhas{{"1", "6.000000"}, {"2", "0.000000"}}));

  // The invoice still has 6 screws to give back, offered alone (the nuts
  // went back in full); 7 typed is refused by the value's dialog, the 6
  // left are given back and nothing more remains.
  const size_t Antes = Roteiro.Textos().size();
  const int Segunda = Devolve("7", Proposta, Mensagens);
  EXPECT_EQ(Proposta, "1X6");
  const std::vector<std::string> Textos = Roteiro.Textos();
  EXPECT_EQ(std::count(Textos.begin() + static_cast<std::ptrdiff_t>(Antes), Textos.end(),
                       "QuantidadeItem não pode ser maior que 6."),
            1);
  EXPECT_EQ(Mensagens, std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas("select D.FK_ITENSNOTAENTRADA, D.QUANTIDADE from ITENSNOTAFISCALSAIDA I join"
                          " ITENSDEVOLVIDOSNFSAIDA D on D.FK_ITENSNOTASAIDA = I.PK where I.FK_NOTAFISCALSAIDA = " +
                          std::to_string(Segunda)),
            (TLinhas{{"301", "6.000000"}}));
  EXPECT_EQ(Sessao.Linhas(Saldos), (TLinhas{{"1", "0.000000"}, {"2", "0.000000"}}));
}
