// SICOOB: the nosso-número digit, barcode and printed fields, and the code
// and motive tables.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Bancoob.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaBancoob(TVEZuBoleto& Boleto, const std::string& Agencia, const std::string& Codigo) {
  PreparaCedente(Boleto, cobBancoob);
  Boleto.Cedente.AtribuiAgencia(Agencia);
  Boleto.Cedente.CodigoCedente = Codigo;
}

TVEZuTitulo& NovoTituloBancoob(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                               const std::string& Carteira = "1") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2016, 5, 6));
  T.AtribuiValorDocumento(Currency::DeTexto("97.50"));
  T.Parcela = 1;
  return T;
}

}  // namespace

TEST(Bancoob, DigitoENossoNumeroImpresso) {
  const struct {
    const char* Agencia;
    const char* Codigo;
    const char* NossoNumero;
    const char* Digito;
    const char* Impresso;
  } Casos[] = {
      // 306900000100110000021: sum 148, remainder 5.
      {"3069", "10011", "21", "6", "0000021-6"},
      // Sum 122, remainder 1.
      {"0001", "1234567", "1", "0", "0000001-0"},
      // 306900000002250000003: sum 160, remainder 6.
      {"3069", "225", "3", "5", "0000003-5"},
      // Only the first 4 characters of the agency and 10 of the code count.
      {"30691", "10011", "21", "6", "0000021-6"},
      {"3069", "000001001199", "21", "6", "0000021-6"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Agencia) + "/" + C.Codigo);
    TVEZuBoleto Boleto;
    PreparaBancoob(Boleto, C.Agencia, C.Codigo);
    const TVEZuTitulo& T = NovoTituloBancoob(Boleto, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
  }
}

TEST(Bancoob, DigitoRecusaTextoQueNaoEDigito) {
  TVEZuBoleto Boleto;
  PreparaBancoob(Boleto, "3069", "10A11");
  const TVEZuTitulo& T = NovoTituloBancoob(Boleto, "21");
  EXPECT_NE(MensagemDe([&] { Boleto.Banco.CalculaDigitoNossoNumero(T); }).find("10A11"),
            std::string::npos);
}

TEST(Bancoob, CodigoDeBarrasELinhaDigitavel) {
  const struct {
    const char* Nome;
    const char* Codigo;
    const char* Carteira;
    const char* Modalidade;
    int Parcela;
    const char* Barras;  // empty: only the free field is checked
    const char* CampoLivre;
  } Casos[] = {
      {"vetor publico", "225", "3", "03", 1, "75693678600000097503306903000022500000035001",
       "3306903000022500000035001"},
      {"parcela 0", "225", "3", "03", 0, "", "3306903000022500000035001"},
      {"parcela negativa", "225", "3", "03", -4, "", "3306903000022500000035001"},
      {"parcela 1000", "225", "3", "03", 1000, "", "3306903000022500000035100"},
      {"modalidade vazia", "225", "3", "", 1, "", "3306900000022500000035001"},
      // The digit weighs the first 10 characters of the code, the barcode its
      // first 7.
      {"codigo longo", "12345678901", "1", "01", 1, "", "1306901123456700000031001"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaBancoob(Boleto, "3069", C.Codigo);
    Boleto.Cedente.Modalidade = C.Modalidade;
    TVEZuTitulo& T = NovoTituloBancoob(Boleto, "3", C.Carteira);
    T.Parcela = C.Parcela;
    const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
    ASSERT_EQ(Barras.size(), 44u);
    EXPECT_EQ(Barras.substr(19), C.CampoLivre);
    if (*C.Barras) {
      EXPECT_EQ(Barras, C.Barras);
    }
  }
  TVEZuBoleto Boleto;
  PreparaBancoob(Boleto, "3069", "225");
  Boleto.Cedente.Modalidade = "03";
  const TVEZuTitulo& T = NovoTituloBancoob(Boleto, "3", "3");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Boleto.Banco.MontaCodigoBarras(T), T),
            "75693.30694 03000.022503 00000.350017 3 67860000009750");
}

TEST(Bancoob, CarteiraENossoNumeroRecusados) {
  const std::string Recusa = "Carteira Inválida.\r\nUtilize \"1\" ou \"3\".";
  const struct {
    const char* Carteira;
    const char* Guardada;
    std::string Mensagem;
  } Casos[] = {
      {"2", "2", Recusa},
      {"", "", Recusa},
      {"01", "1", "(nada)"},
      {"3", "3", "(nada)"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Carteira);
    TVEZuBoleto Boleto;
    PreparaBancoob(Boleto, "3069", "225");
    TVEZuTitulo& T = NovoTituloBancoob(Boleto, "3", C.Carteira);
    EXPECT_EQ(T.Carteira(), C.Guardada);
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }), C.Mensagem);
  }
  TVEZuBoleto Boleto;
  PreparaBancoob(Boleto, "3069", "225");
  TVEZuTitulo& T = NovoTituloBancoob(Boleto, "3");
  EXPECT_EQ(MensagemDe([&] { T.AtribuiNossoNumero("12345678"); }),
            "Tamanho Máximo do Nosso Número é: 7");
}

TEST(Bancoob, AgenciaContaImpressaELocalDePagamento) {
  const struct {
    const char* Codigo;
    const char* Impressa;
  } Casos[] = {
      {"100110", "3069/10011-0"},
      {"5", "3069/-5"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    TVEZuBoleto Boleto;
    PreparaBancoob(Boleto, "3069", C.Codigo);
    EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(NovoTituloBancoob(Boleto, "1")), C.Impressa);
  }
  TVEZuBoleto Boleto;
  PreparaBancoob(Boleto, "3069", "225");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagar preferencialmente nas agencias do SICOOB");
}

TEST(Bancoob, TabelasDeOcorrencias) {
  TVEZuBoleto Boleto;
  PreparaBancoob(Boleto, "3069", "225");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Codigos[] = {
      {1, toRetornoOutrasOcorrencias},
      {2, toRetornoRegistroConfirmado},
      {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
      {42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
      {43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
      {98, toRetornoProtestado},
      {99, toRetornoRegistroRecusado},
  };
  for (const auto& C : Codigos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
  }
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
    const char* Descricao;
  } Tipos[] = {
      {toRetornoOutrasOcorrencias, "02", ""},
      {toRetornoProtestado, "02", ""},
      {toRetornoRegistroConfirmado, "02", "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
      {toRetornoBaixaTransferenciaParaDesconto, "07", ""},
      {toRetornoDebitoCustasAntecipadas, "98", "98-DESPESAS DE CUSTAS ANTECIPADAS"},
      {toRetornoLiquidado, "06", "06-LIQUIDAÇÃO NORMAL"},
  };
  for (const auto& C : Tipos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), C.Codigo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Descricao);
  }
  const struct {
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {toRetornoRegistroConfirmado, 5, "Código de Movimento Inválido"},
      {toRetornoRegistroConfirmado, 90, "90 - Outros Motivos"},
      {toRetornoRegistroRecusado, 205, "Valor Mínimo/Percentual Inválido"},
      {toRetornoLiquidado, 3, "Liquidação no Guichê de Caixa em Dinheiro"},
      {toRetornoLiquidado, 20, "20 - Outros Motivos"},
      {toRetornoDebitoTarifas, 20,
       "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
      {toRetornoOutrasOcorrencias, 5, ""},
  };
  for (const auto& C : Motivos) {
    SCOPED_TRACE(C.Motivo);
    EXPECT_EQ(Banco.DescreveMotivoRejeicao(C.Tipo, C.Motivo), C.Texto);
  }
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Remessa[] = {
      {34, toRemessaBaixaPorPagtoDiretoCedente},
      {12, toRemessaAlterarDadosPagador},
      {31, toRemessaOutrasOcorrencias},
      {1, toRemessaRegistrar},
  };
  for (const auto& C : Remessa) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
  }
}

TEST(Bancoob, Seletor) {
  TVEZuBoleto Boleto;
  PreparaBancoob(Boleto, "3069", "225");
  Boleto.Cedente.Modalidade = "03";
  EXPECT_EQ(Boleto.Banco.Numero(), 756);
  EXPECT_EQ(Boleto.Banco.Nome(), "SICOOB");
  EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(NovoTituloBancoob(Boleto, "3", "3")),
            "75693678600000097503306903000022500000035001");
}
