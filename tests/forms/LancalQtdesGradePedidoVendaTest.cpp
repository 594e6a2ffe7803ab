// The grid quantities of an item, headless over the test server and driven
// by keys and clicks: the limit of each attribute, the exact total, what is
// written back into the caller's grid rows, the cancel and the read-only
// use.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TLinhasGrade = std::vector<std::pair<int, double>>;

// Product 2 (grid item 20) of the grid type "Tamanho" (short "TAM") with
// the attributes 1 "Pequeno" (P), 2 "Medio" (M) and 3 "Grande" (G).
class LancalQtdesGradePedidoVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA) values (1, 1, 4)",
         "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'C1', 'CAMISA')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (20, 2, 'C1')",
         "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, FK_GRUPOEMPRESAS)"
         " values (1, 1, 'Tamanho', 'TAM', 1)",
         "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
         " values (1, 1, 1, 'Pequeno', 'P')",
         "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
         " values (2, 1, 2, 'Medio', 'M')",
         "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
         " values (3, 1, 3, 'Grande', 'G')",
         "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 2, 1)"});
    RecarregaConfiguracaoLoja();
    Grade.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                       {.Name = "FK_AtributosTipoGrade", .DataType = TFieldType::ftInteger},
                       {.Name = "Quantidade", .DataType = TFieldType::ftFloat},
                       {.Name = "DescricaoAtributo", .DataType = TFieldType::ftString, .Size = 30},
                       {.Name = "DescricaoTipoGrade", .DataType = TFieldType::ftString, .Size = 10}};
    Grade.CreateDataSet();
  }
  // The caller's rows before the dialog: attribute and quantity (PK 100 up).
  void Preenche(const TLinhasGrade& Linhas) {
    int Pk = 100;
    for (const auto& [Atributo, Quantidade] : Linhas) {
      Grade.Append();
      Grade.FieldByName("PK").SetAsInteger(Pk++);
      Grade.FieldByName("FK_AtributosTipoGrade").SetAsInteger(Atributo);
      Grade.FieldByName("Quantidade").SetAsFloat(Quantidade);
      Grade.Post();
    }
  }
  // The caller's rows: "PK:attribute=quantity short/type" ("-" for a row
  // the dialog appended).
  std::string Linhas() {
    std::string R;
    for (Grade.First(); !Grade.Eof(); Grade.Next())
      R += (R.empty() ? "" : " ") + (Grade.FieldByName("PK").IsNull() ? std::string("-") : Grade.FieldByName("PK").AsString()) +
           ":" + Grade.FieldByName("FK_AtributosTipoGrade").AsString() + "=" + Grade.FieldByName("Quantidade").AsString() +
           " " + Grade.FieldByName("DescricaoAtributo").AsString() + "/" + Grade.FieldByName("DescricaoTipoGrade").AsString();
    return R;
  }
  void Abre(const char* Total, bool SomenteConsulta, const std::function<void(TLancalQtdesGradePedidoVenda&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TLancalQtdesGradePedidoVenda&>(F)); });
    AbreLancalQtdesGradePedidoVenda(nullptr, 20, Grade, TDecimal::DeTexto(Total), SomenteConsulta);
  }
  static void VaiPara(TLancalQtdesGradePedidoVenda& F, int Linha) {
    Driver::Clica(*F.DBGSelQtdeGradeProduto);
    Driver::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) Driver::Pressiona(Teclas::VK_DOWN);
  }
  // The next value dialog: Texto typed and confirmed; the limit it shows
  // when it refuses is read from the message.
  void Digitara(const std::string& Texto) {
    Janelas.QuandoAbrir([Texto](TCustomForm& V) {
      auto& D = dynamic_cast<TAlteraValor&>(V);
      EXPECT_EQ(D.Caption(), "Quantidade");
      Driver::Digita(Texto);
      Driver::Clica(*D.BtnConfirma);
      if (D.ModalResult() == mrNone) Driver::Clica(*D.BtnCancela);
    });
  }
  std::string UltimoTexto() const { return Roteiro.Textos().empty() ? "" : Roteiro.Textos().back(); }
  // The attributes' quantities as the dialog shows them.
  static std::string Quantidades(TLancalQtdesGradePedidoVenda& F) {
    std::string R;
    TKvClientDataSet& A = F.cdsAtributosGrade;
    const int Linha = A.RecNo();
    for (A.First(); !A.Eof(); A.Next())
      R += (R.empty() ? "" : " ") + A.FieldByName("DESCRICAOREDUZIDA").AsString() + "=" +
           A.FieldByName("CalcQuantidade").AsString();
    A.SetRecNo(Linha);
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Grade;
};

}  // namespace

// Total 10 with 4 on "P": "M" takes at most 6, 7 is refused with the limit
// in the quantity decimals; Enter, value, Enter walks down; 10 of 10 writes
// back both attributes with their short descriptions.
TEST_F(LancalQtdesGradePedidoVenda, LimiteDoAtributoEGravacao) {
  Preenche({{1, 4}});
  Abre("10", false, [&](TLancalQtdesGradePedidoVenda& F) {
    EXPECT_EQ(F.Caption(), "Lançamento de Quantidades por Grade");
    EXPECT_EQ(Quantidades(F), "P=4 M= G=");
    VaiPara(F, 2);
    Digitara("7");
    Driver::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(UltimoTexto(), "Quantidade não pode ser maior que 6,0000.");
    EXPECT_EQ(Quantidades(F), "P=4 M= G=");
    Digitara("6");
    Driver::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Quantidades(F), "P=4 M=6 G=");
    EXPECT_EQ(F.cdsAtributosGrade.FieldByName("DESCRICAOREDUZIDA").AsString(), "G");
    EXPECT_EQ(F.LbValorTotalLancado->Caption(), "10,0000");
    Driver::Clica(*F.BtnConfirma);
    EXPECT_EQ(F.ModalResult(), mrOk);
  });
  EXPECT_EQ(Linhas(), "100:1=4 P/TAM -:2=6 M/TAM");
}

// Attributes already above a lowered total impose no limit; a total that
// does not match keeps the dialog open with its message; "C&ancela" leaves
// the caller's rows as they were.
TEST_F(LancalQtdesGradePedidoVenda, SemLimiteAcimaDoTotalECancela) {
  Preenche({{1, 4}, {2, 3}});
  Abre("5", false, [&](TLancalQtdesGradePedidoVenda& F) {
    VaiPara(F, 3);
    Digitara("100");
    Driver::Clica(*F.BtnQuantidade);
    EXPECT_EQ(Quantidades(F), "P=4 M=3 G=100");
    Driver::Clica(*F.BtnConfirma);
    EXPECT_EQ(UltimoTexto(), "Quantidade lançada por grade é diferente da quantidade total do item");
    EXPECT_EQ(F.ModalResult(), mrNone);
    Driver::Clica(*F.BtnCancela);
  });
  EXPECT_EQ(Linhas(), "100:1=4 / 101:2=3 /");
}

// 9 of 10 is refused; an attribute set to 0 loses its row and the rest
// reaching 10 is written; a quantity typed with six decimals is kept with
// four.
TEST_F(LancalQtdesGradePedidoVenda, TotalExatoZeroApagaEQuatroDecimais) {
  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 6 where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  Preenche({{1, 4}, {2, 6}});
  Abre("10", false, [&](TLancalQtdesGradePedidoVenda& F) {
    VaiPara(F, 1);
    Digitara("3");
    Driver::Pressiona(Teclas::VK_RETURN);
    Driver::Clica(*F.BtnConfirma);
    EXPECT_EQ(UltimoTexto(), "Quantidade lançada por grade é diferente da quantidade total do item");
    VaiPara(F, 1);
    Digitara("0");
    Driver::Pressiona(Teclas::VK_RETURN);
    Digitara("1,123456");
    Driver::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Quantidades(F), "P=0 M=1,1235 G=");
    Digitara("8,8765");
    Driver::Pressiona(Teclas::VK_RETURN);
    Driver::Clica(*F.BtnConfirma);
    EXPECT_EQ(F.ModalResult(), mrOk);
  });
  EXPECT_EQ(Linhas(), "101:2=1,1235 M/TAM -:3=8,8765 G/TAM");
}

// Read only: no quantity nor confirmation, "&Sair" only; Enter changes
// nothing and the rows stay.
TEST_F(LancalQtdesGradePedidoVenda, SomenteConsulta) {
  Preenche({{1, 4}});
  Abre("4", true, [&](TLancalQtdesGradePedidoVenda& F) {
    EXPECT_FALSE(F.BtnQuantidade->Visible());
    EXPECT_FALSE(F.BtnConfirma->Visible());
    EXPECT_EQ(F.BtnCancela->Caption(), "&Sair");
    VaiPara(F, 2);
    Driver::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Quantidades(F), "P=4 M= G=");
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(Linhas(), "100:1=4 /");
}

// Attributes typed down to the item's total add up exactly: 0,1 + 0,2 is
// 0,3 and 10.000.000,1 + 0,2 is 10.000.000,3, both confirmed with the total
// shown in the quantity decimals.
TEST_F(LancalQtdesGradePedidoVenda, TotalExatoDasQuantidadesDecimais) {
  const struct {
    const char *Total, *P, *M, *Lancado, *Linhas;
  } Casos[] = {{"0.3", "0,1", "0,2", "0,3000", "-:1=0,1 P/TAM -:2=0,2 M/TAM"},
               {"10000000.3", "10000000,1", "0,2", "10.000.000,3000", "-:1=10000000,1 P/TAM -:2=0,2 M/TAM"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Total);
    Grade.ApagaTodos();
    Abre(C.Total, false, [&](TLancalQtdesGradePedidoVenda& F) {
      VaiPara(F, 1);
      Digitara(C.P);
      Driver::Pressiona(Teclas::VK_RETURN);
      Digitara(C.M);
      Driver::Pressiona(Teclas::VK_RETURN);
      EXPECT_EQ(F.LbValorTotalLancado->Caption(), C.Lancado);
      const size_t Antes = Roteiro.Textos().size();
      Driver::Clica(*F.BtnConfirma);
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
      EXPECT_EQ(F.ModalResult(), mrOk);
    });
    EXPECT_EQ(Linhas(), C.Linhas);
  }
}
