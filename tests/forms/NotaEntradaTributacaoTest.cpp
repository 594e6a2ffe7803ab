// The incoming item's tax dialog opened from the item's "Tributação" button
// and driven by keys and clicks on a real database: a typed own ICMS kept
// under manual recalculation while the discount share moves PIS and COFINS,
// written back on "Confirma"; the item not being edited seen with "Fechar";
// an IPI framework of the wrong group refused.
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/TributacaoNFEntrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTributacaoEntrada = TDriverSemJanela;

// Invoice 100 of supplier 10 under operation 20 (manual recalculation) with
// item 201: 1,000.00 of goods, ICMS CST 00 (key 1) at 12 % 120.00, IPI CST 00
// at 0 %, PIS and COFINS key 50 at 1.65 % and 7.6 % over 1,000.00; an IPI
// framework 301 of the group "Imunidade".
class NotaEntradaTributacao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update EMPRESAS set TIPOEMPRESA = 'C', SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL)"
        " values (10, 10, 'ACO FORTE', 'S', 1, 1, 'N')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
        " values (1, 1, '1102', 'COMPRA', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMS, CALCULAIPI, CALCULAPIS, CALCULACOFINS,"
        " RECALCULOAUTOMATICOIMPOSTOS) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F', 'S', 'S', 'S', 'S', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (1, 1, 'P1', 'PARAFUSO', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into ENQUADRAMENTOIPI (PK, CODIGO, GRUPOCST, DESCRICAO) values (301, 301, 'Imunidade', 'Livros')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
        " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS,"
        " FRETESEGURODESPACESSBASEIPI, SUBSTTRIBPORTOTAIS) values (100, 1, 10, 20, 900, '1', '2026-03-10', '2026-03-11',"
        " 'N', 1, 1, 2, 'N', 'N')",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
        " FK_NATUREZAFISCAL, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, BASEICMS, ALIQUOTAICMS, VALORICMS,"
        " FK_SITUACAOTRIBUTARIAIPI, FK_ENQUADRAMENTOIPI, ALIQUOTAIPI, FK_SITUACAOTRIBUTARIAPIS, BASEPIS, ALIQUOTAPIS,"
        " VALORPIS, FK_SITUACAOTRIBUTARIACOFINS, BASECOFINS, ALIQUOTACOFINS, VALORCOFINS)"
        " values (201, 100, 1, 1, 'P1', 'PARAFUSO', 1, 10, 100, 100, 1000, 1, 1, 1, 1000, 12, 120, 1, 999, 0, 50, 1000,"
        " 1.65, 16.50, 50, 1000, 7.6, 76)",
    });
    RecarregaConfiguracaoLoja();
  }
  void NaNota(const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    AbreCadNotaFiscalEntrada(nullptr, 100);
    EXPECT_TRUE(Abriu);
  }
  static void Clique(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverTributacaoEntrada::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverTributacaoEntrada::Clica(*C);
  }
  // The edit (or a combo's edit) clicked, typed over and left by Tab.
  static void Digita(TComponent& Raiz, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverTributacaoEntrada::Procura<TWinControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    DriverTributacaoEntrada::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverTributacaoEntrada::Digita(Texto);
    DriverTributacaoEntrada::Pressiona(Teclas::VK_TAB);
  }
  static std::string Item(TCadNotaFiscalEntrada& Tela, const char* Campo) {
    return Tela.cdsItensNota().FieldByName(Campo).AsString();
  }
  static std::string Texto(TComponent& Raiz, const char* Nome) {
    auto* E = DriverTributacaoEntrada::Procura<TCustomEdit>(Raiz, Nome);
    return E ? Utf8::Apara(E->Text()) : "?";
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Manual recalculation: the own ICMS typed as 100.00 survives the rate
// typed as 18; the discount share of 100.00 takes PIS and COFINS to 900.00
// (14.85 and 68.40) and leaves the ICMS base; "Confirma" writes it all back.
TEST_F(NotaEntradaTributacao, ConfirmaGravaOsValoresDigitadosNoItem) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    Tela.cdsItensNota().First();
    Clique(Tela, "BtnAlteraItensNota");
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      EXPECT_EQ(F.Caption(), "Tributação Nota Fiscal de Entrada");
      EXPECT_LE(F.ClientWidth(), 1366);
      EXPECT_LE(F.ClientHeight(), 768);
      EXPECT_EQ(Texto(F, "ENValorIcms"), "120,00");
      Digita(F, "ENValorIcms", "100");
      Digita(F, "ENAliquotaIcms", "18");
      EXPECT_EQ(Texto(F, "ENValorIcms"), "100,00");
      Digita(F, "ENDescProporcional", "100");
      EXPECT_EQ(Texto(F, "ENBasePis"), "900,00");
      EXPECT_EQ(Texto(F, "ENValorPis"), "14,85");
      EXPECT_EQ(Texto(F, "ENValorCofins"), "68,40");
      EXPECT_EQ(Texto(F, "ENBaseIcms"), "1.000,00");
      Clique(F, "BtnConfirma");
    });
    Clique(Tela, "BtnTributacao");
    EXPECT_TRUE(Abriu);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, "TTributacaoNFEntrada");
    EXPECT_EQ(Item(Tela, "VALORICMS"), "100");
    EXPECT_EQ(Item(Tela, "ALIQUOTAICMS"), "18");
    EXPECT_EQ(Item(Tela, "BASEPIS"), "900");
    EXPECT_EQ(Item(Tela, "VALORPIS"), "14,85");
    EXPECT_EQ(Item(Tela, "VALORCOFINS"), "68,4");
    EXPECT_EQ(Item(Tela, "DESCONTOPROPORCIONAL"), "100");
    EXPECT_EQ(Item(Tela, "BASEICMS"), "1000");
    Clique(Tela, "BtnGravaItensNota");
    Clique(Tela, "BtnGrava");
  });
  // Saved, the item's save shares the header's discount (none) again.
  EXPECT_EQ(Sessao.Valor("select VALORICMS || ' ' || VALORPIS || ' ' || DESCONTOPROPORCIONAL from ITENSNOTAENTRADA"
                         " where PK = 201"),
            "100.00 14.85 0.00");
}

// An item not being edited: every control disabled, "Fechar" and no
// "Confirma"; closing it leaves the item as it was.
TEST_F(NotaEntradaTributacao, ItemSemEdicaoSoConsulta) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    Tela.cdsItensNota().First();
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto* Cancela = DriverTributacaoEntrada::Procura<TButton>(F, "BtnCancela");
      ASSERT_NE(Cancela, nullptr);
      EXPECT_EQ(Cancela->Caption(), "Fechar");
      EXPECT_FALSE(DriverTributacaoEntrada::Procura<TControl>(F, "BtnConfirma")->Visible());
      EXPECT_FALSE(DriverTributacaoEntrada::Procura<TControl>(F, "BtnForcaRecalculo")->Visible());
      EXPECT_FALSE(DriverTributacaoEntrada::Procura<TControl>(F, "ENAliquotaIcms")->Enabled());
      EXPECT_FALSE(
          DriverTributacaoEntrada::Procura<TKvDbLookupComboBox>(F, "DbLCBSituacaoTributariaIcms")->Edit()->Enabled());
      DriverTributacaoEntrada::Clica(*Cancela);
    });
    Clique(Tela, "BtnTributacao");
    EXPECT_TRUE(Abriu);
    EXPECT_EQ(Item(Tela, "VALORICMS"), "120");
    EXPECT_FALSE(Tela.cdsItensNota().EmEdicao());
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// IPI "Isenta" (code 2) with the framework of "Imunidade" is refused with
// its message; cancelled, the item keeps its framework.
TEST_F(NotaEntradaTributacao, EnquadramentoIncompativelRecusado) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    Tela.cdsItensNota().First();
    Clique(Tela, "BtnAlteraItensNota");
    std::vector<std::string> Textos;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Digita(F, "DBLCBSituacaoTributariaIpi", "2");
      const size_t Antes = Roteiro.Textos().size();
      Digita(F, "DBLCBEnquadramentoIPI", "301");
      const std::vector<std::string> Todos = Roteiro.Textos();
      Textos.assign(Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end());
      Clique(F, "BtnCancela");
    });
    Clique(Tela, "BtnTributacao");
    EXPECT_EQ(Textos, std::vector<std::string>{
                          "Código de Situação Tributária do IPI incompatível com o Código de Enquadramento Legal do "
                          "IPI."});
    EXPECT_EQ(Item(Tela, "FK_ENQUADRAMENTOIPI"), "999");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}
