// The delivery schedule of an item over a real database, driven headless by
// keys and clicks: the item's quantity split over lines, the line added for
// the rest, the line removed by a 0, the quantity above the item, the
// working-day question, dates before the emission, the days in calendar or
// working days, the write-back, the exit kinds and read-only mode.
#include "forms/faturamento/ManPrazosEntrega.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPrazos = TDriverSemJanela;

// Emission on Monday 03/03/2025; exit kinds 1 "NOR" and 2 "RET".
class ManPrazosEntrega : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into TIPOSAIDAPRODUTO (PK, CODIGO, DESCRICAO) values (1, 1, 'NORMAL')",
        "insert into TIPOSAIDAPRODUTO (PK, CODIGO, DESCRICAO) values (2, 2, 'RETIRA')",
    });
    Configura("N", "N");
    Prazos.FieldDefs = {{.Name = "CodigoEntrega", .DataType = TFieldType::ftInteger},
                        {.Name = "QuantidadePrevista", .DataType = TFieldType::ftFloat},
                        {.Name = "DataPrevista", .DataType = TFieldType::ftDate},
                        {.Name = "FK_TipoSaidaProduto", .DataType = TFieldType::ftInteger}};
    Prazos.CreateDataSet();
  }
  void Configura(const char* Confirmacao, const char* DiasUteis) {
    Sessao.Executa({std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, USACONFIRMACAOENTREGA)"
                                " values (1, 1, '") +
                        Confirmacao + "') matching (FK_EMPRESAS)",
                    std::string("update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, PRAZOENTREGAEMDIASUTEIS)"
                                " values (1, 1, '") +
                        DiasUteis + "') matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
  }
  void Linha(int Numero, double Quantidade, const char* Data, int TipoSaida = 0) {
    Prazos.Append();
    Prazos.FieldByName("CodigoEntrega").SetAsInteger(Numero);
    Prazos.FieldByName("QuantidadePrevista").SetAsFloat(Quantidade);
    Prazos.FieldByName("DataPrevista").SetAsString(Data);
    if (TipoSaida) Prazos.FieldByName("FK_TipoSaidaProduto").SetAsInteger(TipoSaida);
    Prazos.Post();
  }
  std::string Gravadas() {
    std::string R;
    for (Prazos.First(); !Prazos.Eof(); Prazos.Next())
      R += (R.empty() ? "" : " | ") + Prazos.FieldByName("CodigoEntrega").AsString() + " " +
           Prazos.FieldByName("DataPrevista").AsString() + " " + Prazos.FieldByName("QuantidadePrevista").AsString() +
           " " + Prazos.FieldByName("FK_TipoSaidaProduto").AsString();
    return R;
  }
  void Abre(double Quantidade, std::function<void(TManPrazosEntrega&)> Acao, bool SomenteLeitura = false,
            const char* Tipo = "S", TDateTime Emissao = EncodeDate(2025, 3, 3)) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TManPrazosEntrega&>(F));
    });
    AbreManPrazosEntrega(nullptr, Prazos, "CodigoEntrega", "DataPrevista", "QuantidadePrevista", Quantidade,
                         MascaraNumerica(14, 2), Emissao, 0, "N", "N", 10, SomenteLeitura, Tipo,
                         "FK_TipoSaidaProduto");
    EXPECT_TRUE(Abriu);
  }
  template <class T = TCustomEdit>
  static T& Controle(TManPrazosEntrega& F, const std::string& Nome) {
    auto* C = DriverPrazos::Procura<T>(F, Nome);
    if (!C) throw std::logic_error("sem " + Nome);
    return *C;
  }
  static std::string Texto(TManPrazosEntrega& F, const std::string& Nome) {
    return Utf8::Apara(Controle(F, Nome).Text());
  }
  // Line i as "days date quantity".
  static std::string LinhaTela(TManPrazosEntrega& F, int I) {
    const std::string N = std::to_string(I);
    return Texto(F, "ENNumero" + N) + " " + Texto(F, "ENDias" + N) + " " + Texto(F, "EDData" + N) + " " +
           Texto(F, "ENQuantidade" + N);
  }
  static void DigitaEm(TManPrazosEntrega& F, const std::string& Nome, const std::string& Valor) {
    TCustomEdit& E = Controle(F, Nome);
    DriverPrazos::Clica(E);
    E.SelectAll();
    DriverPrazos::Digita(Valor);
    DriverPrazos::Pressiona(Teclas::VK_TAB);
  }
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<std::ptrdiff_t>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Prazos;
};

// 100 with no schedule opens with one line of 100; 40 adds a line of 60; 0
// in the second removes it and the focus goes back; 40 alone is refused at
// "&Confirma"; cancelling writes nothing.
TEST_F(ManPrazosEntrega, DivideRemoveERecusaASoma) {
  std::vector<std::string> Telas;
  std::string Foco;
  Abre(100, [&](TManPrazosEntrega& F) {
    EXPECT_EQ(F.Caption(), "Definição dos Prazos de Entrega");
    Telas.push_back(LinhaTela(F, 1));
    DigitaEm(F, "ENQuantidade1", "40");
    Telas.push_back(LinhaTela(F, 1) + " / " + LinhaTela(F, 2));
    DigitaEm(F, "ENQuantidade2", "0");
    EXPECT_EQ(F.Linhas(), 1u);
    EXPECT_EQ(DriverPrazos::Procura(F, "ENQuantidade2"), nullptr);
    Foco = F.ActiveControl() ? F.ActiveControl()->Name() : "";
    const size_t Antes = Roteiro.Textos().size();
    DriverPrazos::Clica(*F.BtnConfirma);
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{"Quantidade Prevista para Entrega diferente da Quantidade do Item"});
    EXPECT_EQ(F.Linhas(), 1u);
    DriverPrazos::Clica(*F.BtnCancela);
  });
  EXPECT_EQ(Telas, (std::vector<std::string>{"1 0 03/03/2025 100,00",
                                             "1 0 03/03/2025 40,00 / 2 0 03/03/2025 60,00"}));
  EXPECT_EQ(Foco, "ENQuantidade1");
  EXPECT_EQ(Prazos.RecordCount(), 0);
}

// Ten lines of 10: the box scrolls to show the line that takes the focus,
// and every line adds up at "&Confirma".
TEST_F(ManPrazosEntrega, MuitasLinhasRolamNaCaixa) {
  bool Visivel = false;
  Abre(100, [&](TManPrazosEntrega& F) {
    for (int I = 1; I <= 9; ++I) DigitaEm(F, "ENQuantidade" + std::to_string(I), "10");
    EXPECT_EQ(F.Linhas(), 10u);
    TCustomEdit& Ultima = Controle(F, "ENQuantidade10");
    DriverPrazos::Clica(Ultima);
    Visivel = Ultima.Top() >= 0 && Ultima.Top() + Ultima.Height() <= F.SBLinhas->ClientHeight();
    DriverPrazos::Clica(*F.BtnConfirma);
  });
  EXPECT_TRUE(Visivel);
  EXPECT_EQ(Prazos.RecordCount(), 10);
}

// Above the item the line goes back by the excess and keeps the focus; the
// only line at 0 starts again with the whole item.
TEST_F(ManPrazosEntrega, AcimaDoItemEZeroNaUnicaLinha) {
  std::string Acima, Zero, FocoAcima, FocoZero;
  Abre(100, [&](TManPrazosEntrega& F) {
    DigitaEm(F, "ENDias1", "5");
    DigitaEm(F, "ENQuantidade1", "120");
    Acima = LinhaTela(F, 1);
    FocoAcima = F.ActiveControl()->Name();
    DigitaEm(F, "ENQuantidade1", "0");
    Zero = LinhaTela(F, 1);
    FocoZero = F.ActiveControl()->Name();
    DriverPrazos::Clica(*F.BtnConfirma);
  });
  EXPECT_EQ(Acima, "1 5 08/03/2025 100,00");
  EXPECT_EQ(FocoAcima, "ENQuantidade1");
  EXPECT_EQ(Zero, "1 0 03/03/2025 100,00");
  EXPECT_EQ(FocoZero, "ENDias1");
  EXPECT_EQ(Gravadas(), "1 03/03/2025 100 ");
}

// A new line continues the days typed: twice the first line's, then the
// last plus the difference of the last two; its date follows its days.
TEST_F(ManPrazosEntrega, NovasLinhasContinuamOsDias) {
  std::vector<std::string> Telas;
  Abre(100, [&](TManPrazosEntrega& F) {
    DigitaEm(F, "ENDias1", "10");
    DigitaEm(F, "ENQuantidade1", "40");
    DigitaEm(F, "ENQuantidade2", "30");
    for (int I = 1; I <= 3; ++I) Telas.push_back(LinhaTela(F, I));
    DriverPrazos::Clica(*F.BtnConfirma);
  });
  EXPECT_EQ(Telas, (std::vector<std::string>{"1 10 13/03/2025 40,00", "2 20 23/03/2025 30,00",
                                             "3 30 02/04/2025 30,00"}));
  EXPECT_EQ(Gravadas(), "1 13/03/2025 40  | 2 23/03/2025 30  | 3 02/04/2025 30 ");
}

// A Sunday is asked about before the days are counted again; a date before
// the emission is refused where it is typed.
TEST_F(ManPrazosEntrega, DomingoEDataAntesDaEmissao) {
  const struct {
    const char* Resposta;
    const char* Linha;
  } Casos[] = {{"Mantém", "1 6 09/03/2025 100,00"}, {"Prorroga", "1 7 10/03/2025 100,00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    std::string Linha;
    std::vector<std::string> Mensagens;
    Abre(100, [&](TManPrazosEntrega& F) {
      const size_t Antes = Roteiro.Textos().size();
      Roteiro.Responde(TRespostaMensagem::Pressiona(C.Resposta));
      DigitaEm(F, "EDData1", "09/03/2025");
      Linha = LinhaTela(F, 1);
      DigitaEm(F, "EDData1", "01/03/2025");
      Mensagens = Novas(Antes);
      EXPECT_EQ(F.ActiveControl()->Name(), "EDData1");
      DigitaEm(F, "EDData1", "10/03/2025");
      DriverPrazos::Clica(*F.BtnCancela);
    });
    EXPECT_EQ(Linha, C.Linha);
    EXPECT_EQ(Mensagens, (std::vector<std::string>{"A data: 09/03/2025 é um Domingo.",
                                                   "A Data de Entrega não pode ser inferior a Data de Emissão."}));
  }
}

// With PrazoEntregaEmDiasUteis the days count working days: from Friday
// 07/03/2025, 3 days are Wednesday and Friday 14/03 is 5 days.
TEST_F(ManPrazosEntrega, DiasCorridosOuUteis) {
  const struct {
    const char* DiasUteis;
    const char* PelosDias;
    const char* PelaData;
  } Casos[] = {{"N", "1 3 10/03/2025 100,00", "1 7 14/03/2025 100,00"},
               {"S", "1 3 12/03/2025 100,00", "1 5 14/03/2025 100,00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.DiasUteis);
    Configura("N", C.DiasUteis);
    std::string PelosDias, PelaData;
    Abre(
        100,
        [&](TManPrazosEntrega& F) {
          DigitaEm(F, "ENDias1", "3");
          PelosDias = LinhaTela(F, 1);
          DigitaEm(F, "EDData1", "14/03/2025");
          PelaData = LinhaTela(F, 1);
          DriverPrazos::Clica(*F.BtnCancela);
        },
        false, "S", EncodeDate(2025, 3, 7));
    EXPECT_EQ(PelosDias, C.PelosDias);
    EXPECT_EQ(PelaData, C.PelaData);
  }
}

// Four stored records, the second line removed: three written back in line
// order and the fourth deleted; the exit kinds only for sales confirming
// their deliveries, else the field is left as it was.
TEST_F(ManPrazosEntrega, GravaNaOrdemDasLinhasComOuSemTiposDeSaida) {
  const struct {
    const char* Confirmacao;
    const char* Tipo;
    bool Mostra;
    int Largura;
    const char* Gravadas;
  } Casos[] = {
      {"N", "S", false, 352, "1 10/03/2025 25 2 | 2 24/03/2025 25 2 | 3 31/03/2025 25 1"},
      {"S", "E", false, 352, "1 10/03/2025 25 2 | 2 24/03/2025 25 2 | 3 31/03/2025 25 1"},
      {"S", "S", true, 596, "1 10/03/2025 25 2 | 2 24/03/2025 25 1 | 3 31/03/2025 25 1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Confirmacao) + C.Tipo);
    Configura(C.Confirmacao, "N");
    while (!Prazos.IsEmpty()) Prazos.Delete();
    Linha(1, 25, "10/03/2025", 2);
    Linha(2, 25, "17/03/2025", 2);
    Linha(3, 25, "24/03/2025", 1);
    Linha(4, 25, "31/03/2025");
    std::string Descricao, Telas;
    Abre(
        75,
        [&](TManPrazosEntrega& F) {
          EXPECT_EQ(F.MostraTipoSaida(), C.Mostra);
          EXPECT_EQ(F.ClientWidth(), C.Largura);
          EXPECT_EQ(DriverPrazos::Procura(F, "DBLCBTipoSaida1") != nullptr, C.Mostra);
          if (C.Mostra) Descricao = Texto(F, "ECTipoSaida1");
          EXPECT_EQ(F.Linhas(), 4u);
          DigitaEm(F, "ENQuantidade2", "0");
          for (int I = 1; I <= 3; ++I) Telas += LinhaTela(F, I) + (I < 3 ? " / " : "");
          DriverPrazos::Clica(*F.BtnConfirma);
        },
        false, C.Tipo);
    EXPECT_EQ(Telas, "1 7 10/03/2025 25,00 / 2 21 24/03/2025 25,00 / 3 28 31/03/2025 25,00");
    EXPECT_EQ(Descricao, C.Mostra ? "RETIRA" : "");
    // Without exit kinds each record keeps the value it had.
    EXPECT_EQ(Gravadas(), C.Gravadas);
  }
}

// Esc closes without touching the schedule.
TEST_F(ManPrazosEntrega, EscFechaSemGravar) {
  Linha(1, 100, "10/03/2025");
  size_t Linhas = 0;
  Abre(100, [&](TManPrazosEntrega& F) {
    DigitaEm(F, "ENQuantidade1", "40");
    Linhas = F.Linhas();
    DriverPrazos::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(Linhas, 2u);
  EXPECT_EQ(Gravadas(), "1 10/03/2025 100 ");
}

// Read-only: the lines disabled, no "&Confirma", "Fechar" focused, nothing
// written back.
TEST_F(ManPrazosEntrega, SomenteLeitura) {
  Linha(1, 60, "10/03/2025");
  Linha(2, 40, "17/03/2025");
  Abre(
      100,
      [&](TManPrazosEntrega& F) {
        EXPECT_FALSE(Controle(F, "ENDias1").Enabled());
        EXPECT_FALSE(Controle(F, "ENQuantidade2").Enabled());
        EXPECT_FALSE(F.BtnConfirma->Visible());
        EXPECT_EQ(F.BtnCancela->Caption(), "Fechar");
        EXPECT_EQ(F.ActiveControl(), F.BtnCancela);
        DriverPrazos::Clica(*F.BtnCancela);
      },
      true);
  EXPECT_EQ(Gravadas(), "1 10/03/2025 60  | 2 17/03/2025 40 ");
}

}  // namespace
