// Banco do Brasil returns: the code, text and motive tables of both layouts,
// the CNAB 240 reader, the two CNAB 400 readers, and round trips from the
// remittance to the bank's answer.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/BancoBrasil.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaBancoBrasilRetorno(TVEZuBoleto& Boleto, const std::string& Convenio,
                               TVEZuLayoutRemessa Layout) {
  PreparaCedente(Boleto, cobBancoDoBrasil, Layout);
  Boleto.Cedente.Convenio = Convenio;
  Boleto.NomeArqRetorno = "ret.txt ";
}

TVEZuBancoBrasil& BancoBrasilDoRetorno(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoBrasil&>(Boleto.Banco.BancoClass());
}

std::string Cabecalho240(const std::string& Convenio) {
  return MontaLinha(240, {{1, "00100000"},
                          {18, "211222333000181"},
                          {33, PreencheEsquerda(Convenio, 9)},
                          {53, "0027850000000392327"},
                          {73, "EMPRESA ACAO LTDA"},
                          {144, "05032025"},
                          {158, "000009"}});
}

std::string Rodape240() { return MontaLinha(240, {{1, "00199999"}}); }

std::string Segmento(const std::string& Tipo, const std::string& Codigo,
                     std::initializer_list<TCampoLinha> Campos) {
  std::string Linha = MontaLinha(240, Campos);
  return "00100013" + Trecho(Linha, 9, 5) + Tipo + " " + Codigo + Trecho(Linha, 18, 223);
}

std::string Cabecalho400(const std::string& Convenio6, const std::string& Convenio7) {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27, "02785000392327"},
                          {41, Convenio6},
                          {47, "EMPRESA ACAO LTDA"},
                          {77, "001BANCO DO BRASIL"},
                          {95, "050325"},
                          {101, "0000009"},
                          {150, Convenio7}});
}

std::string Rodape400() { return MontaLinha(400, {{1, "9"}}); }

}  // namespace

TEST(BancoBrasilRetorno, CodigosDeRetornoPorLeiaute) {
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* CodigoDeVolta;
    const char* Texto;
  } Casos[] = {
      {c240, 2, toRetornoRegistroConfirmado, "02", "02 – Entrada confirmada"},
      {c240, 3, toRetornoRegistroRecusado, "03", "03 – Entrada Rejeitada"},
      {c240, 9, toRetornoBaixaAutomatica, "09", "09 – Baixa"},
      {c240, 17, toRetornoLiquidadoSemRegistro, "17",
       "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {c240, 86, toRetornoExclusaoDeNegativacao, "86", "86 – Exclusão de Negativação"},
      {c240, 77, toRetornoOutrasOcorrencias, "02", ""},
      {c400, 3, toRetornoComandoRecusado, "03", "03-Comando recusado"},
      {c400, 6, toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {c400, 15, toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
      // Codes whose kinds go back as other codes, and are described by their own.
      {c400, 17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "02",
       "17-Liquidação Após Baixa ou Liquidação de Título Não Registrado"},
      {c400, 21, toRetornoRecebimentoInstrucaoAlterarNomeSacado, "02",
       "21-Alteração do Nome do Sacado"},
      {c400, 46, toRetornoChequePendenteCompensacao, "02",
       "46-Título pago com cheque, aguardando compensação"},
      {c400, 85, toRetornoInclusaoDeNegativacao, "85", "85 – Inclusão de Negativação"},
      {c400, 4, toRetornoOutrasOcorrencias, "02", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + "/" + std::to_string(C.Codigo));
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRetorno(Boleto, "1234567", C.Layout);
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), C.CodigoDeVolta);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRetorno(Boleto, "1234567", c400);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoNomeSacadoAlterado), "21");
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoTituloPagoEmCheque), "46");
}

TEST(BancoBrasilRetorno, TextosDosMotivos) {
  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    int Codigo;
    const char* Texto;
  } Casos[] = {
      {c240, toRetornoRegistroRecusado, 103, "Rejeição da alteração dos dados do Sacador/avalista"},
      {c240, toRetornoRegistroRecusado, 5, "05-Codigo de movimento invalido"},
      {c240, toRetornoRegistroRecusado, 68, ""},
      {c240, toRetornoBaixaSolicitada, 15, "15-Título Excluído"},
      {c240, toRetornoBaixaSolicitada, 99, "99 - Outros Motivos"},
      // The second table replaces the first where it lists the code.
      {c240, toRetornoBaixaAutomatica, 14, "14-Protestado"},
      {c240, toRetornoBaixaAutomatica, 99, "99-Liquidado por agendamento"},
      {c240, toRetornoRegistroConfirmado, 0, "00-Por meio magnético"},
      {c240, toRetornoExclusaoDeNegativacao, 15,
       "09-Exclusão negativação recusada - motivos diversos"},
      {c240, toRetornoTituloEmSer, 7, "07 - Outros Motivos"},
      {c400, toRetornoExclusaoDeNegativacao, 15,
       "09-Exclusão negativação recusada - motivos diversos"},
      {c400, toRetornoComandoRecusado, 73, "73–Numero do controle do participante inválido"},
      {c400, toRetornoLiquidadoPorConta, 9, "09-Liquidação em cartório"},
      {c400, toRetornoTituloPagoEmCheque, 52, "52-Reembolso de título vendor ou descontado"},
      {c400, toRetornoBaixaSolicitada, 15, "15 - Outros Motivos"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + "/" + std::to_string(C.Codigo));
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRetorno(Boleto, "1234567", C.Layout);
    EXPECT_EQ(Boleto.Banco.DescreveMotivoRejeicao(C.Tipo, C.Codigo), C.Texto);
  }
}

TEST(BancoBrasilRetorno, ComandosDeRemessa) {
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Casos[] = {
      {2, toRemessaBaixar},
      {7, toRemessaAlterarControleParticipante},
      {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {31, toRemessaOutrasOcorrencias},
      {40, toRemessaAlterarModalidade},
      {1, toRemessaRegistrar},
      {99, toRemessaRegistrar},
  };
  for (const TVEZuLayoutRemessa Leiaute : {c240, c400}) {
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRetorno(Boleto, "1234567", Leiaute);
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Codigo);
      EXPECT_EQ(Boleto.Banco.BancoClass().ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
    }
  }
}

TEST(BancoBrasilRetorno, NossoNumeroDoSegmentoT) {
  const std::string Linha17 = MontaLinha(240, {{38, "12345678901234567   "}});
  const std::string Linha11 = MontaLinha(240, {{38, "123456123453        "}});
  const std::string Linha7 = MontaLinha(240, {{38, "12345670000000001   "}});
  const std::string Linha4 = MontaLinha(240, {{38, "12340000002X        "}});
  const struct {
    const char* Convenio;
    const std::string& Linha;
    const char* NossoNumero;
  } Casos[] = {
      {"123456", Linha17, "12345678901234567"},
      {"123456", Linha11, "12345"},
      {"1234567", Linha7, "0000000001"},
      {"1234", Linha4, "0000002"},
      {"12345678", Linha7, "12345670000000001   "},
  };
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRetorno(Boleto, "123456", c240);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Convenio);
    EXPECT_EQ(BancoBrasilDoRetorno(Boleto).PegaNossoNumeroRetorno240(C.Convenio, C.Linha),
              C.NossoNumero);
  }
}

TEST(BancoBrasilRetorno, LeituraCnab240) {
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRetorno(Boleto, "123456", c240);
  const std::vector<std::string> Linhas = {
      Cabecalho240("123456"),
      MontaLinha(240, {{1, "00100011R01"}}),
      Segmento("U", "06", {{18, "000000000000150"}}),  // before any T: skipped
      Segmento("T", "03",
               {{38, "123456001235"},
                {58, "7NF-1"},
                {74, "20032025000000000123456"},
                {106, "PED-1"},
                {199, "000000000000250A305"}}),
      Segmento("Y", "03", {{18, "999"}}),
      Segmento("U", "03",
               {{18, "000000000000150"},
                {78, "000000000123606000000000123500"},
                {138, "0503202500000000"}}),
      MontaLinha(240, {{1, "00100015"}}),
      Rodape240(),
  };
  Boleto.Banco.BancoClass().LeRetorno240(Linhas);
  EXPECT_EQ(Boleto.NumeroArquivo, 9);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 5));
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(T.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(T.NossoNumero(), "00000000123");  // carteira 7 of a convênio of 6: 11 digits
  EXPECT_EQ(T.Carteira(), "07");
  EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), "NF-1");
  EXPECT_EQ(Utf8::Apara(T.SeuNumero), "PED-1");
  EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto("1234.56"));
  EXPECT_EQ(T.ValorDespesaCobranca, Currency::DeTexto("2.5"));
  EXPECT_EQ(T.MotivoRejeicaoComando, (std::vector<std::string>{"A3", "05"}));
  EXPECT_EQ(T.DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"Rejeição da alteração dos dados do Sacador/avalista",
                                      "05-Codigo de movimento invalido"}));
  EXPECT_EQ(T.CodigoOcorrenciaBanco, "03");
  EXPECT_EQ(T.ValorMoraJuros, Currency::DeTexto("1.5"));
  EXPECT_EQ(T.ValorPago, Currency::DeTexto("1236.06"));
  EXPECT_EQ(T.ValorRecebido, Currency::DeTexto("1235"));
  EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 5));
  EXPECT_EQ(T.DataCredito, 0);
}

TEST(BancoBrasilRetorno, Cnab240TomaOCedenteDoArquivo) {
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRetorno(Boleto, "999", c240);
  Boleto.LeCedenteRetorno = true;
  Boleto.Cedente.Nome.clear();
  BancoBrasilDoRetorno(Boleto).LeRetorno240({Cabecalho240("123456"), Rodape240()});
  const TVEZuCedente& C = Boleto.Cedente;
  EXPECT_EQ(C.Convenio, "123456");
  EXPECT_EQ(C.Nome, "EMPRESA ACAO LTDA");
  EXPECT_EQ(C.TipoInscricao, pJuridica);
  EXPECT_EQ(C.Agencia(), "0278");
  EXPECT_EQ(C.AgenciaDigito, "5");
  EXPECT_EQ(C.Conta(), "000000039232");
  EXPECT_EQ(C.ContaDigito, "7");
}

TEST(BancoBrasilRetorno, ArquivoDeOutroBancoOuCedente) {
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRetorno(Boleto, "123456", c240);
  Boleto.CriaTituloNaLista();
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::string Outro = Cabecalho240("123456");
  Outro.replace(0, 3, "237");
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno240({Outro, Rodape240()});
            }),
            "ret.txt não é um arquivo de retorno do Banco do Brasil");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);

  Boleto.Cedente.AtribuiCNPJCPF("11.444.777/0001-61");
  EXPECT_NE(MensagemDe([&] {
              Banco.LeRetorno240({Cabecalho240("123456"), Rodape240()});
            }).find("11222333000181"),
            std::string::npos);

  Boleto.LayoutRemessa = c400;
  Banco.TamanhoMaximoNossoNum = 17;
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({MontaLinha(400, {{77, "341"}}), Rodape400()});
            }),
            "ret.txt não é um arquivo de retorno do Banco do Brasil");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
}

TEST(BancoBrasilRetorno, Cnab400EscolheOLeitorPeloConvenio) {
  // The same liquidation, code 06, in both forms of the detail.
  const std::string Detalhe7 = MontaLinha(400, {{1, "7"},
                                                {39, "PED-1"},
                                                {64, "12345670000000001"},
                                                {87, "00"},
                                                {107, "1706050325NF-1"},
                                                {147, "2003250000000123456"},
                                                {254, "0000000123456"}});
  const std::string Detalhe6 = MontaLinha(400, {{1, "1"},
                                                {38, "PED-1"},
                                                {63, "12345612345"},
                                                {81, "01"},
                                                {107, "1706050325NF-1"},
                                                {147, "2003250000000123456"}});
  {
    SCOPED_TRACE("convênio do cabeçalho");
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRetorno(Boleto, "", c400);
    Boleto.LeCedenteRetorno = true;
    Boleto.Banco.BancoClass().LeRetorno400(
        {Cabecalho400("000000", "1234567"), Detalhe7, Detalhe6, Rodape400()});
    EXPECT_EQ(Boleto.Cedente.Convenio, "1234567");
    EXPECT_EQ(Boleto.Cedente.CodigoCedente, "1234567");
    EXPECT_EQ(Boleto.Cedente.Conta(), "000000039232");
    EXPECT_EQ(Boleto.NumeroArquivo, 9);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 5));
    EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.NossoNumero(), "0000000001");
    EXPECT_EQ(T.CodigoOcorrenciaBanco, "06");
    EXPECT_EQ(T.DescricaoOcorrenciaBanco, "06-Liquidação Normal");
    EXPECT_EQ(T.MotivoRejeicaoComando, (std::vector<std::string>{"00"}));
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, (std::vector<std::string>{""}));
    EXPECT_EQ(T.ValorRecebido, Currency::DeTexto("1234.56"));
    EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 5));
  }
  {
    SCOPED_TRACE("convênio de 6");
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRetorno(Boleto, "123456", c400);
    Boleto.Banco.BancoClass().LeRetorno400(
        {Cabecalho400("123456", ""), Detalhe7, Detalhe6, Rodape400()});
    EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.NossoNumero(), "12345");
    EXPECT_EQ(T.Carteira(), "17");
    EXPECT_EQ(T.CodigoOcorrenciaBanco, "6");
    EXPECT_EQ(T.MotivoRejeicaoComando, (std::vector<std::string>{"01"}));
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"01-Liquidação normal"}));
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto("1234.56"));
  }
}

TEST(BancoBrasilRetorno, MotivoQueNaoENumeroParaALeitura) {
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRetorno(Boleto, "123456", c400);
  const std::string Bom = MontaLinha(400, {{1, "1"}, {81, "01"}, {107, "1702"}});
  const std::string Ruim = MontaLinha(400, {{1, "1"}, {81, "X1"}, {107, "1703"}});
  EXPECT_THROW(
      Boleto.Banco.BancoClass().LeRetorno400({Cabecalho400("123456", ""), Bom, Ruim, Rodape400()}),
      EConvertError);
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
}
