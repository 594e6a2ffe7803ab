// Banrisul: the two control digits, the barcode and its typeable line, the
// printed nosso número and beneficiary code.
#include <gtest/gtest.h>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Banrisul.h"
#include "platform/base/Erros.h"
#include "tests/boleto/LinhasCnab.h"

namespace {

// The component with this layout's lengths and beneficiary 1102 / 9000150,
// and the layout object the tests call.
struct TBanrisul {
  TVEZuBoleto Boleto;
  TVEZuBanrisul Banco{Boleto.Banco, LayoutBanrisul};

  TBanrisul() {
    PreparaCedente(Boleto, cobBanrisul);
    TVEZuBancoClass& Selecionado = Boleto.Banco.BancoClass();
    Selecionado.TamanhoAgencia = LayoutBanrisul.TamanhoAgencia;
    Selecionado.TamanhoConta = LayoutBanrisul.TamanhoConta;
    Selecionado.TamanhoCarteira = LayoutBanrisul.TamanhoCarteira;
    Selecionado.TamanhoMaximoNossoNum = LayoutBanrisul.TamanhoMaximoNossoNum;
    Boleto.Cedente.AtribuiAgencia("1102");
    Boleto.Cedente.AgenciaDigito.clear();
    Boleto.Cedente.CodigoCedente = "9000150";
  }

  TVEZuTitulo& Titulo(const std::string& NossoNumero, TDateTime Vencimento, const char* Valor) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("1");
    T.AtribuiNossoNumero(NossoNumero);
    T.AtribuiVencimento(Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(Valor));
    return T;
  }
};

}  // namespace

TEST(Banrisul, Identidade) {
  TBanrisul B;
  EXPECT_EQ(B.Banco.Numero, 41);
  EXPECT_EQ(B.Banco.Digito, 8);
  EXPECT_EQ(B.Banco.Nome, "Banrisul");
  EXPECT_EQ(B.Banco.TamanhoConta, 12);
  EXPECT_EQ(B.Banco.LayoutVersaoArquivo, 40);
  EXPECT_EQ(B.Banco.LayoutVersaoLote, 20);
  EXPECT_EQ(B.Banco.CodigosMoraAceitos, "01");
  ASSERT_EQ(B.Banco.OrientacoesBanco.size(), 1u);
  EXPECT_EQ(B.Banco.OrientacoesBanco[0],
            "SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200");
  EXPECT_NO_THROW(B.Banco.ValidaDigitoAgencia());
}

TEST(Banrisul, DuploDigito) {
  const struct {
    const char *Numero, *Controle;
  } Casos[] = {
      {"00000001", "83"},
      {"00000016", "78"},  // remainder 1: the first digit goes from 6 to 7
      {"00000123", "00"},
      {"22832563", "51"},
      {"21110290001500000000140", "88"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    EXPECT_EQ(TVEZuBanrisul::CalculaDuploDigito(C.Numero), C.Controle);
  }
  EXPECT_THROW(TVEZuBanrisul::CalculaDuploDigito("0000000A"), EConvertError);
}

TEST(Banrisul, CodigoDeBarrasELinha) {
  const struct {
    const char* Nome;
    TVEZuResponEmissao Emissao;
    int Versao;
    const char *Codigo, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *Barras, *Linha, *Impresso;
  } Casos[] = {
      {"cliente emite", tbCliEmite, 40, "9000150", "00000001", EncodeDate(2025, 1, 10), "150.00",
       "04192995700000150002111029000150000000014088",
       "04192.11107 29000.150002 00000.140889 2 99570000015000", "00000001.83"},
      {"vetor público", tbCliEmite, 40, "9000150", "22832563", EncodeDate(2000, 7, 4), "550.00",
       "04198100100000550002111029000150228325634059",
       "04192.11107 29000.150226 83256.340593 8 10010000055000", "22832563.51"},
      // From version 103 a 13-character code gives the seven digits after the agency.
      {"código de 13", tbCliEmite, 103, "1102900015046", "1", EncodeDate(2025, 1, 10), "150.00",
       "04192995700000150002111029000150000000014088", nullptr, "00000001.83"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBanrisul B;
    B.Boleto.Cedente.ResponEmissao = C.Emissao;
    B.Boleto.Cedente.CodigoCedente = C.Codigo;
    B.Banco.LayoutVersaoArquivo = C.Versao;
    const TVEZuTitulo& T = B.Titulo(C.NossoNumero, C.Vencimento, C.Valor);
    const std::string Barras = B.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Barras, C.Barras);
    if (C.Linha) {
      EXPECT_EQ(B.Banco.MontaLinhaDigitavel(Barras, T), C.Linha);
    }
    EXPECT_EQ(B.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
  }
}

TEST(Banrisul, EmissaoPeloBancoEFatorReiniciado) {
  TBanrisul B;
  B.Boleto.Cedente.ResponEmissao = tbBancoEmite;
  const TVEZuTitulo& T = B.Titulo("1", EncodeDate(2025, 2, 22), "150.00");
  const std::string Barras = B.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Posicoes(Barras, 6, 9), "1000");
  EXPECT_EQ(Posicoes(Barras, 20, 42), "11110290001500000000140");
  EXPECT_EQ(Posicoes(Barras, 43, 44),
            TVEZuBanrisul::CalculaDuploDigito("11110290001500000000140"));

  B.Boleto.Cedente.AtribuiAgencia("11A2");
  EXPECT_THROW(B.Banco.MontaCodigoBarras(T), EConvertError);
}

TEST(Banrisul, AgenciaECodigoImpressos) {
  const struct {
    int Versao;
    const char *Digito, *Codigo, *Impresso;
  } Casos[] = {
      {40, "7", "1102900015046", "1102-7/110290.0.01"},
      {40, "", "900015012", "1102/900015.0.12"},
      {40, "", "9000150", "1102/900015.0."},
      {103, "7", "1102900015046", "1102900015046"},
      {103, "", "9000150", "11029000150"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Versao) + " " + C.Codigo);
    TBanrisul B;
    B.Banco.LayoutVersaoArquivo = C.Versao;
    B.Boleto.Cedente.AgenciaDigito = C.Digito;
    B.Boleto.Cedente.CodigoCedente = C.Codigo;
    const TVEZuTitulo& T = B.Titulo("1", EncodeDate(2025, 1, 10), "1.00");
    EXPECT_EQ(B.Banco.PegaAgenciaContaImpressa(T), C.Impresso);
  }
}

TEST(Banrisul, Ocorrencias) {
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char *CodigoDoTipo, *Texto;
  } Casos[] = {
      {c240, 6, toRetornoLiquidado, "06", "06–Liquidação"},
      {c400, 6, toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {c240, 999, toRetornoEmTransito, "999", "AB – Cobrança a Creditar (em trânsito)*"},
      {c400, 999, toRetornoEmTransito, "999", "Outras ocorrências"},
      {c240, 2, toRetornoRegistroConfirmado, "02", "02–Entrada Confirmada"},
      {c400, 2, toRetornoRegistroConfirmado, "02", "02–Confirmação de entrada"},
      // Codes that differ by layout.
      {c240, 4, toRetornoTransferenciaCarteira, "04", "04–Reembolso e Transf. ou Transf. de Carteira"},
      {c400, 4, toRetornoBaixaLiquidadoEdital, "04", "04-Baixa de Título Liquidado por Edital"},
      {c400, 46, toRetornoDebitoTarifas, "46", "46-Fornecimento de Formulário Pré-Impresso"},
      {c240, 28, toRetornoDebitoTarifas, "28", "28–Débito de Tarifas/Custo"},
      // A code of neither list: its kind is "02" only by default.
      {c240, 77, toRetornoOutrasOcorrencias, "02", ""},
      {c400, 77, toRetornoOutrasOcorrencias, "02", "Outras ocorrências"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + " " + std::to_string(C.Codigo));
    TBanrisul B;
    B.Boleto.LayoutRemessa = C.Layout;
    EXPECT_EQ(B.Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(B.Banco.ConverteOcorrenciaParaCodigo(C.Tipo), C.CodigoDoTipo);
    EXPECT_EQ(B.Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
}

TEST(Banrisul, MotivosEComandos) {
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char *Motivo, *Texto;
  } Casos[] = {
      {toRetornoRegistroRecusado, "99", "99 - Outros Motivos"},
      {toRetornoRegistroRecusado, "08", "08-Nosso Número inválido"},
      {toRetornoAlteracaoDadosRejeitados, "XY", "00 - Outros Motivos"},
      {toRetornoBaixado, "00", "00 - Outros Motivos"},
      {toRetornoBaixado, "AA", "Baixa por pagamento"},
      {toRetornoBaixado, " 9", "Comandado Banco"},
      {toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, "08", "Em Cartório"},
      {toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
      {toRetornoRegistroConfirmado, "08", "08 - Outros Motivos"},
      {toRetornoTituloEmSer, "97", "Título em cartório"},
      {toRetornoVencimentoAlterado, "05", "05 - Outros Motivos"},
  };
  TBanrisul B;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + C.Motivo);
    EXPECT_EQ(B.Banco.DescreveMotivoRejeicaoTexto(C.Tipo, C.Motivo), C.Texto);
  }
  EXPECT_EQ(B.Banco.ConverteCodigoParaOcorrenciaRemessa(16), toRemessaAlterarNumeroDiasProtesto);
  EXPECT_EQ(B.Banco.ConverteCodigoParaOcorrenciaRemessa(2), toRemessaBaixar);
  EXPECT_EQ(B.Banco.ConverteCodigoParaOcorrenciaRemessa(3), toRemessaRegistrar);
}
