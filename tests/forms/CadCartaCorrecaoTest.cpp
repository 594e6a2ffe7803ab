// The correction letter registration over a real database, driven by its
// buttons and boxes: the NF-e letter's numbering and the copy of the last
// letter, the irregularity's description, the letter's instant against the
// authorisation, the second paper letter, the save without irregularities
// and the guards of a transmitted letter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Series 1 of model 55 (the fixture's) and 9001 of model 01; invoice 9001
// (number 500) of series 1 authorised on 2026-03-01 at 10:00 with letter
// 9001 (sequence 1, transmitted, code 3), invoice 9002 (number 600) of
// series 1 without letters, invoice 9003 (number 700) of series 9001 with
// paper letter 9002.
class CadCartaCorrecao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastros);
    Sessao.Executa({
        "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL, ATIVO)"
        " values (9001, 1, 1, 9, '9', 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
        " NOMECLIENTE, STATUSNOTA, CHAVENFE, DATARECEBIMENTONFE, HORARECEBIMENTONFE) values (9001, 1, 1, 500, 10,"
        " date '2026-03-01', 'CLIENTE', 'T', '35260312345678000195550010000005001000005009', date '2026-03-01',"
        " time '10:00:00')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
        " NOMECLIENTE, STATUSNOTA) values (9002, 1, 1, 600, 10, date '2026-03-01', 'CLIENTE', 'T')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
        " NOMECLIENTE, STATUSNOTA) values (9003, 1, 9001, 700, 10, date '2026-03-01', 'CLIENTE', 'T')",
        "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, FK_SERIENOTA, DATAEMISSAO, HORAEMISSAO,"
        " NUMEROSEQUENCIACCE, PROTOCOLOCCE) values (9001, 9001, 1, date '2026-03-02', time '08:00', 1,"
        " '135260000000001')",
        "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
        " values (9001, 9001, 3, 'Código dos Produtos', 'CODIGO CERTO')",
        "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, FK_SERIENOTA, DATAEMISSAO, NUMEROSEQUENCIACCE)"
        " values (9002, 9003, 9001, date '2026-03-02', 1)",
    });
  }
  std::unique_ptr<TTelaGenerica> Abre(int Chave) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadCartaCorrecao").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    Driver::Clica(*B);
  }
  // A new letter of the invoice of that number, series 1 unless given.
  void NovaCarta(TTelaGenerica& Tela, const char* Nota, const char* Serie = "1") {
    Clica(Tela, "BtnInclue");
    DigitaESai(Tela, "DBLCBSerie", Serie, "DbLCBNota");
    DigitaESai(Tela, "DbLCBNota", Nota, "DBEDDataEmissao");
  }
  static void Irregularidade(TTelaGenerica& Tela, const char* Codigo, const char* Retificacao) {
    Clica(Tela, "BtnInclueIrregularidades");
    DigitaESai(Tela, "DBCBIrregularidade", Codigo, "DBMMRetificacoes");
    Driver::Digita(Retificacao);
    Clica(Tela, "BtnGravaIrregularidades");
    // The next irregularity's entry started after the save, left.
    Clica(Tela, "BtnCancelaIrregularidades");
  }
  void Cancela(TTelaGenerica& Tela) {
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }
  static std::string Irregularidades(TTelaGenerica& Tela) {
    TKvClientDataSet& I = *Tela.DataSetPorNome("cdsIrregularidades");
    std::string Linhas;
    for (I.First(); !I.Eof(); I.Next())
      Linhas += I.FieldByName("Codigo").AsString() + " " + I.FieldByName("Descricao").AsString() + " " +
                I.FieldByName("Retificacao").AsString() + "|";
    return Linhas;
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// The first letter of an invoice is 1; the next one 2 with the last
// letter's irregularities, asked about when some were typed: Não keeps them.
TEST_F(CadCartaCorrecao, SequenciaECopiaDaUltimaCarta) {
  auto Tela = Abre(0);
  TKvClientDataSet& C = Tela->DataSet();
  NovaCarta(*Tela, "600");
  EXPECT_EQ(C.FieldByName("NumeroSequenciaCCe").AsInteger(), 1);
  EXPECT_EQ(Irregularidades(*Tela), "");
  DigitaESai(*Tela, "DbLCBNota", "500", "DBEDDataEmissao");
  EXPECT_EQ(C.FieldByName("NumeroSequenciaCCe").AsInteger(), 2);
  EXPECT_EQ(Irregularidades(*Tela), "3 Código dos Produtos CODIGO CERTO|");
  const struct {
    const char* Resposta;
    const char* Linhas;
  } Casos[] = {{"Não", "16 Peso - Bruto PESO|"}, {"Sim", "3 Código dos Produtos CODIGO CERTO|"}};
  Cancela(*Tela);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Resposta);
    NovaCarta(*Tela, "600");
    Irregularidade(*Tela, "16", "PESO");
    Roteiro.Responde(Caso.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    DigitaESai(*Tela, "DbLCBNota", "500", "DBEDDataEmissao");
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Deseja apagar as Irregularidades lançadas ?"});
    EXPECT_EQ(C.FieldByName("NumeroSequenciaCCe").AsInteger(), 2);
    EXPECT_EQ(Irregularidades(*Tela), Caso.Linhas);
    Cancela(*Tela);
  }
}

// Code 19 takes the list's description; 20 lets the user type one; a code
// is taken once.
TEST_F(CadCartaCorrecao, DescricaoDaListaOuDigitada) {
  auto Tela = Abre(0);
  NovaCarta(*Tela, "600");
  Irregularidade(*Tela, "19", "INFO");
  auto& Descricao = dynamic_cast<TControl&>(*Tela->FindComponent("DBECDescricao"));
  Clica(*Tela, "BtnInclueIrregularidades");
  DigitaESai(*Tela, "DBCBIrregularidade", "20", "DBMMRetificacoes");
  EXPECT_TRUE(Descricao.Enabled());
  DigitaESai(*Tela, "DBECDescricao", "LIVRE", "DBMMRetificacoes");
  Driver::Digita("OUTRA");
  Clica(*Tela, "BtnGravaIrregularidades");
  Clica(*Tela, "BtnCancelaIrregularidades");
  EXPECT_EQ(Irregularidades(*Tela), "19 Informações Complementares INFO|20 LIVRE OUTRA|");
  Tela->DataSetPorNome("cdsIrregularidades")->First();
  EXPECT_FALSE(Descricao.Enabled());
  // One row per code.
  Clica(*Tela, "BtnInclueIrregularidades");
  DigitaESai(*Tela, "DBCBIrregularidade", "19", "DBMMRetificacoes");
  Driver::Digita("DE NOVO");
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnGravaIrregularidades");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Código repetido !!!"});
  Clica(*Tela, "BtnCancelaIrregularidades");
  EXPECT_EQ(Irregularidades(*Tela), "19 Informações Complementares INFO|20 LIVRE OUTRA|");
  Cancela(*Tela);
}

// A letter at the authorisation instant passes; a minute earlier is refused.
// The hour is typed first, on today's date, so that the date's own check
// never meets the time of day the letter was opened at.
TEST_F(CadCartaCorrecao, DataHoraNaoAnteriorAAutorizacao) {
  const struct {
    const char* Hora;
    bool Aceita;
  } Casos[] = {{"1000", true}, {"0959", false}};
  auto Tela = Abre(0);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Hora);
    NovaCarta(*Tela, "500");
    DigitaESai(*Tela, "DBECHoraEmissao", Caso.Hora, "DBEDDataEmissao");
    const size_t Antes = Roteiro.Textos().size();
    DigitaESai(*Tela, "DBEDDataEmissao", "01032026", "DBECHoraEmissao");
    EXPECT_EQ(Desde(Antes).empty(), Caso.Aceita);
    if (!Caso.Aceita) {
      EXPECT_EQ(Desde(Antes).back(), "A Data/Hora de Emissão da Carta de Correção (CC-e) não pode ser inferior a "
                                     "Data/Hora de Transmissão da NF-e.");
    }
    Cancela(*Tela);
  }
}

// A second letter of a paper invoice is refused; NF-e invoices take any number.
TEST_F(CadCartaCorrecao, SegundaCartaDeNotaEmPapelRecusada) {
  {
    auto Tela = Abre(0);
    const size_t Antes = Roteiro.Textos().size();
    NovaCarta(*Tela, "700", "9");
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Já existe Carta de Correção para esta Nota."});
    EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("DbLCBNota"));
  }
  auto Tela = Abre(0);
  const size_t Antes = Roteiro.Textos().size();
  NovaCarta(*Tela, "500");
  EXPECT_TRUE(Desde(Antes).empty());
  Cancela(*Tela);
}

// Without irregularities nothing is saved; a transmitted letter is final.
TEST_F(CadCartaCorrecao, GravacaoSemIrregularidadeECartaTransmitida) {
  auto Tela = Abre(0);
  NovaCarta(*Tela, "600");
  size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Irregularidade não informada."});
  Cancela(*Tela);
  Tela = Abre(9001);
  for (const char* Botao : {"BtnAltera", "BtnExclue"}) {
    Antes = Roteiro.Textos().size();
    Clica(*Tela, Botao);
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Carta de Correção já transmitida."}) << Botao;
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from CARTACORRECAO"), "2");
}

// Opened for an invoice, the form starts a letter of it with the sequence.
TEST_F(CadCartaCorrecao, AbertaParaUmaNota) {
  int Sequencia = 0;
  std::string Linhas;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    Sequencia = Tela.DataSet().FieldByName("NumeroSequenciaCCe").AsInteger();
    Linhas = Irregularidades(Tela);
    Cancela(Tela);
    F.Close();
  });
  AbreRotinaNomeada("AbreCadCartaCorrecao", nullptr, {0, 1, 9001});
  EXPECT_EQ(Sequencia, 2);
  EXPECT_EQ(Linhas, "3 Código dos Produtos CODIGO CERTO|");
}
