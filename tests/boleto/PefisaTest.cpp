// PEFISA: check digit with "P", free field, printed fields, the CNAB 400
// header, 710-character detail and message record, the return reader with
// its motives and a round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Pefisa.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaPefisa(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoPefisa);
  Boleto.Cedente.CodigoTransmissao = "000000392327";
}

TVEZuTitulo& NovoTituloPefisa(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("9");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED-" + NossoNumero;
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("200"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua São Bento";
  T.Sacado.Numero = "12";
  T.Sacado.Complemento = "sala 3";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  T.Sacado.Email = "contas@pagadora.com.br";
  return T;
}

std::vector<std::string> DetalhePefisa(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo) {
  std::vector<std::string> Remessa;
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(Titulo, Remessa);
  return Remessa;
}

}  // namespace

TEST(Pefisa, DigitoCampoLivreECamposImpressos) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  // Carteira "09" and the nosso número, weights 2 to 7 from the right.
  const struct {
    const char* NossoNumero;
    const char* Digito;
  } Casos[] = {
      {"1", "P"},  // sum 56, remainder 1
      {"2", "8"},  // sum 58, remainder 3
      {"6", "0"},  // sum 66, remainder 0
      {"9", "5"},  // sum 72, remainder 6
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(NovoTituloPefisa(Boleto, C.NossoNumero)),
              C.Digito);
  }
  TVEZuTitulo& Um = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(Um), "0090000000001 P");
  EXPECT_EQ(Posicoes(DetalhePefisa(Boleto, Um)[0], 63, 74), "00000000001P");

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.MontaCampoLivre(Um),
            "0000045678900000000001"
            "094");
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  EXPECT_EQ(Banco.MontaCampoLivre(Um),
            "0000045678900000000001"
            "093");
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(Um);
  EXPECT_EQ(Codigo.substr(0, 3), "174");
  EXPECT_EQ(Codigo.substr(19), Banco.MontaCampoLivre(Um));
  EXPECT_EQ(Banco.PegaAgenciaContaImpressa(Um), "0278/4567890");
  EXPECT_EQ(Um.LocalPagamento, "Pagavel em toda rede bancaria");
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa240(1); }), "Não implementado CNAB240");
}

TEST(Pefisa, CabecalhoEDetalhe) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  Boleto.Cedente.Logradouro = "Av. Paulista";
  Boleto.Cedente.NumeroRes = "1000";
  Boleto.Cedente.UF = "SP";
  TVEZuTitulo& T = NovoTituloPefisa(Boleto, "1");
  T.Ocorrencia.Tipo = toRemessaAlterarUsoEmpresa;
  T.EspecieDoc = "rec";
  T.ValorDesconto2 = Currency::DeTexto("3.5");
  T.DataDesconto2 = EncodeDate(2025, 3, 10);
  T.TipoPagamento = tpagAceitaValoresEntreMinimoMaximo;
  T.ValorMinPagamento = Currency::DeTexto("50");
  T.ValorMaxPagamento = Currency::DeTexto("200");
  T.QtdePagamentoParcial = 3;
  T.DiasDeProtesto = 5;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(12, Remessa);
  Banco.MontaDetalheRemessa400(T, Remessa);
  ASSERT_EQ(Remessa.size(), 2u);
  EXPECT_TRUE(LargurasCorretas({Remessa[0]}, 400));
  EXPECT_TRUE(LargurasCorretas({Remessa[1]}, 710));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, "000004567890        "},
                              {47, 79, "EMPRESA ACAO LTDA             174"},
                              {95, 100, "030325"},
                              {387, 400, "00000012000001"}});
  const std::string& D = Remessa[1];
  ConfereTrechos(D, {{1, 37, "10211222333000181000000392327        "},
                     {38, 62, "PED-1                    "},
                     {63, 74, "00000000001P"},
                     {107, 120, "0907NF1       "},
                     {121, 139, "2003250000000020000"},
                     {148, 156, "05N010325"},
                     {161, 173, "0000000000000"},
                     {174, 179, "000000"},
                     {219, 234, "0211222333000181"},
                     {235, 274, "PAGADORA ACAO LTDA                      "},
                     {275, 314, "RUA SAO BENTO 12 SALA 3                 "},
                     {315, 351, "CENTRO      01310100SAO PAULO      SP"},
                     {382, 400, "000 00000005 000002"},
                     {401, 416, "0211222333000181"},
                     {417, 456, "EMPRESA ACAO LTDA                       "},
                     {457, 496, "AV. PAULISTA 1000                       "},
                     {497, 521, "SAO PAULO      SP01310100"},
                     {522, 545, "CONTAS@PAGADORA.COM.BR  "},
                     {642, 660, "1003250000000000350"},
                     {661, 679, std::string(19, ' ')},
                     {680, 710,
                      "2V0000000005000"
                      "0000000020000 03"}});
}

TEST(Pefisa, MultaEJurosDoDia) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  const struct {
    const char* Caso;
    double Multa;
    bool Fixa;
    const char* Valor;
    TVEZuCodigoMoraJuros Codigo;
    const char* Mora;
    const char* Posicoes382a384;
    const char* JurosDoDia;
  } Casos[] = {
      {"fixed 5.00 on 200.00: 2.5 to even", 5, true, "200", cjValorDia, "0", "202",
       "0000000000000"},
      {"fixed on a value of 0", 5, true, "0", cjValorDia, "0", "200", "0000000000000"},
      {"percent 3.5 to even", 3.5, false, "100", cjValorDia, "0", "204", "0000000000000"},
      {"monthly rate 3% on 1000.00", 0, false, "1000", cjTaxaMensal, "3", "000", "0000000000100"},
      {"monthly amount 10.00", 0, false, "1000", cjValorMensal, "10", "000", "0000000000033"},
      {"daily rate 0.125% on 1000.00: 1.25", 0, false, "1000", cjTaxaDiaria, "0.125", "000",
       "0000000000125"},
      {"daily amount as given", 0, false, "1000", cjValorDia, "0.45", "000", "0000000000045"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuTitulo& T = NovoTituloPefisa(Boleto, "1");
    T.PercentualMulta = Currency::DeDuplo(C.Multa);
    T.MultaValorFixo = C.Fixa;
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    T.CodigoMoraJuros = C.Codigo;
    T.ValorMoraJuros = Currency::DeTexto(C.Mora);
    const std::string D = DetalhePefisa(Boleto, T)[0];
    EXPECT_EQ(Posicoes(D, 382, 384), C.Posicoes382a384);
    EXPECT_EQ(Posicoes(D, 161, 173), C.JurosDoDia);
  }
}

TEST(Pefisa, MensagemENumeros) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  TVEZuTitulo& UmaLinha = NovoTituloPefisa(Boleto, "1");
  UmaLinha.Mensagem = {"Só a primeira"};
  EXPECT_EQ(DetalhePefisa(Boleto, UmaLinha).size(), 1u);

  TVEZuTitulo& DuasLinhas = NovoTituloPefisa(Boleto, "2");
  DuasLinhas.Mensagem = {"Primeira", "Não receber após o vencimento"};
  const std::vector<std::string> Remessa = DetalhePefisa(Boleto, DuasLinhas);
  ASSERT_EQ(Remessa.size(), 2u);
  EXPECT_TRUE(LargurasCorretas({Remessa[1]}, 400));
  ConfereTrechos(Remessa[1], {{1, 81, "2" + PreencheDireita("NAO RECEBER APOS O VENCIMENTO", 80)},
                              {82, 365, std::string(284, ' ')},
                              {366, 400,
                               "NF2       2003250000000020000"
                               "000002"}});

  TVEZuTitulo& SemSeuNumero = NovoTituloPefisa(Boleto, "3");
  SemSeuNumero.SeuNumero.clear();
  EXPECT_EQ(Posicoes(DetalhePefisa(Boleto, SemSeuNumero)[0], 38, 62), PreencheDireita("NF3", 25));
  TVEZuTitulo& SemDocumento = NovoTituloPefisa(Boleto, "4");
  SemDocumento.NumeroDocumento.clear();
  EXPECT_EQ(Posicoes(DetalhePefisa(Boleto, SemDocumento)[0], 111, 120), "PED-4     ");
}

TEST(Pefisa, ComandosEEspecies) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
  } Comandos[] = {{toRemessaRegistrar, "01"},
                  {toRemessaBaixar, "02"},
                  {toRemessaCancelarAbatimento, "05"},
                  {toRemessaAlterarUsoEmpresa, "07"},
                  {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
                  {toRemessaOutrasAlteracoes, "31"}};
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(std::stoi(C.Codigo)), C.Tipo);
  }
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(3), toRemessaRegistrar);
  const struct {
    const char* Especie;
    const char* Codigo;
  } Especies[] = {{"dm", "01"}, {"CPS", "17"}, {"OUT", "99"}, {" DM", " DM"}, {"XX", "XX"}};
  TVEZuTitulo& T = NovoTituloPefisa(Boleto, "1");
  for (const auto& E : Especies) {
    SCOPED_TRACE(E.Especie);
    T.EspecieDoc = E.Especie;
    EXPECT_EQ(Banco.PegaCodigoEspecieDoc(T), E.Codigo);
  }
  auto& Pefisa = dynamic_cast<TVEZuBancoPefisa&>(Banco);
  EXPECT_EQ(Pefisa.PegaCodigoTipoPagamento(tpagAceitaQualquerValor), "1");
  EXPECT_EQ(Pefisa.PegaCodigoTipoPagamento(tpagSomenteValorMinimo), "4");
  EXPECT_EQ(Pefisa.PegaCodigoTipoPagamento(tpagNaoAceitaValorDivergente), "3");
}

namespace {

// A PEFISA return header: account 00000039232-7, beneficiary code 4567890.
std::string CabecalhoPefisa(const std::string& Banco = "174") {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27, "000000392327"},
                          {39, "000004567890"},
                          {77, Banco},
                          {95, "030325"},
                          {109, "00042"},
                          {380, "070325"}});
}

std::string DetalhePefisa(const std::string& Codigo, const std::string& Motivos,
                          const std::string& Resposta = " ") {
  return MontaLinha(400, {{1, "10211222333000181"},
                          {22, "009"},
                          {71, "0000000001"},
                          {109, Codigo},
                          {295, Resposta},
                          {319, Motivos}});
}

const std::string RodapePefisa = MontaLinha(400, {{1, "9"}});

}  // namespace

TEST(PefisaRetorno, Motivos) {
  const struct {
    const char* Caso;
    std::string Linha;
    std::vector<std::string> Codigos, Textos;
  } Casos[] = {
      {"protest accepted", DetalhePefisa("19", "", "A"), {"A"}, {"A - Aceito"}},
      {"protest not accepted", DetalhePefisa("19", "", "X"), {"X"}, {"D - Desprezado"}},
      {"paid, first motive 00", DetalhePefisa("06", "00"), {"00"}, {""}},
      {"refused, first motive blank", DetalhePefisa("03", ""), {"00"}, {"Sem Motivo"}},
      {"confirmed, motives after the first",
       DetalhePefisa("02", "00000017"),
       {"00", "17"},
       {"", ""}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaPefisa(Boleto);
    Boleto.Banco.BancoClass().LeRetorno400({CabecalhoPefisa(), C.Linha, RodapePefisa});
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.MotivoRejeicaoComando, C.Codigos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, C.Textos);
  }
}

TEST(PefisaRetorno, CodigosETextos) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
  } Ocorrencias[] = {
      {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
      {17, toRetornoAlteracaoDadosRejeitados, "17-Alterações de dados rejeitados"},
      {72, toRetornoBaixaAutomatica, ""},
      {99, toRetornoCustasProtesto, "99-Custas de protesto"},
      {50, toRetornoOutrasOcorrencias, ""},  // no row says what it is
  };
  for (const auto& O : Ocorrencias) {
    SCOPED_TRACE(O.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(O.Codigo), O.Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(O.Tipo), O.Texto);
  }
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoAlteracaoUsoCedente), "95");

  const struct {
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {toRetornoRegistroRecusado, 9000,
       "9000-Data vencimento menor que o prazo de aceitação do título"},
      {toRetornoRegistroRecusado, 9024, "9024-Identificação do título inválida"},  // second lookup
      {toRetornoAlteracaoDadosRejeitados, 9052, "9052-Data de desconto 2 inválida"},
      {toRetornoLiquidado, 9052, "9052-Data de desconto inválida"},
      {toRetornoLiquidadoParcialmente, 9223, "9223-Liquidação por STR"},
      {toRetornoLiquidadoParcialmente, 9210, ""},  // only under toRetornoLiquidado
      {toRetornoBaixadoViaArquivo, 0, "0000-Baixa comandada cliente arquivo"},
      {toRetornoTituloSustadoJudicialmente, 0, "0000-Título sustado judicialmente"},
      {toRetornoCustasSustacaoJudicial, 9208, "9208-Custas de sustação de protesto"},
      {toRetornoLiquidado, 0, ""},
  };
  for (const auto& M : Motivos) {
    SCOPED_TRACE(M.Motivo);
    EXPECT_EQ(Banco.DescreveMotivoRejeicao(M.Tipo, M.Motivo), M.Texto);
  }
}

TEST(PefisaRetorno, ConfereArquivoECedente) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  Boleto.NomeArqRetorno = "ret.txt ";
  NovoTituloPefisa(Boleto, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const std::vector<std::string> Arquivo{CabecalhoPefisa(), DetalhePefisa("02", ""), RodapePefisa};
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoPefisa("237"), RodapePefisa});
            }),
            "ret.txt não é um arquivo de retorno do PEFISA");
  Boleto.Cedente.CodigoTransmissao = "000000392320";
  EXPECT_EQ(MensagemDe([&] { Banco.LeRetorno400(Arquivo); }),
            "Código da Empresa do arquivo inválido");
  Boleto.Cedente.CodigoTransmissao = "000000392327";
  Boleto.Cedente.ContaDigito = "8";
  EXPECT_EQ(MensagemDe([&] { Banco.LeRetorno400(Arquivo); }),
            "Código da Empresa do arquivo inválido");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);

  Boleto.LeCedenteRetorno = true;
  Banco.LeRetorno400(Arquivo);
  const TVEZuCedente& C = Boleto.Cedente;
  EXPECT_EQ(C.CodigoCedente, "000004567890");
  EXPECT_EQ(C.CodigoTransmissao, "000000392327");
  EXPECT_EQ(C.Conta(), "000000039232");
  EXPECT_EQ(C.ContaDigito, "7");
  EXPECT_EQ(C.Nome, "");
  EXPECT_EQ(C.Agencia(), "");
  EXPECT_EQ(SoDigitos(C.CNPJCPF()), "11222333000181");
  EXPECT_EQ(Boleto.NumeroArquivo, 42);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2025, 3, 7));
}

TEST(PefisaRetorno, MotivoQueNaoEhNumeroParaALeitura) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  try {
    Boleto.Banco.BancoClass().LeRetorno400(
        {CabecalhoPefisa(), DetalhePefisa("02", ""), DetalhePefisa("03", "00AB"), RodapePefisa});
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(),
                 "Linha 3 do arquivo de retorno: \"AB\" na posição 321 não é um número válido.");
  }
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
}

TEST(PefisaRetorno, IdaEVolta) {
  TVEZuBoleto Boleto;
  PreparaPefisa(Boleto);
  TVEZuTitulo& Avalizado = NovoTituloPefisa(Boleto, "101");
  Avalizado.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  TVEZuTitulo& ComMensagem = NovoTituloPefisa(Boleto, "102");
  ComMensagem.Mensagem = {"Primeira", "Não receber após o vencimento"};
  TVEZuTitulo& ComMulta = NovoTituloPefisa(Boleto, "103");
  ComMulta.PercentualMulta = Currency(2);
  ComMulta.AtribuiValorDocumento(Currency::DeTexto("250.75"));

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 6u);  // header, three details, one message, trailer
  const PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Arquivo = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Arquivo, Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Arquivo);
  ASSERT_EQ(Gravada, Remessa);

  const struct {
    const char* Codigo;
    const char* Motivos;
    const char* Pago;
    TVEZuTipoOcorrencia Tipo;
    std::vector<std::string> Codigos, Textos;
  } Respostas[] = {
      {"02", "00", "0", toRetornoRegistroConfirmado, {"00"}, {""}},
      {"06", "00", "20000", toRetornoLiquidado, {"00"}, {""}},
      {"03", "0100", "0", toRetornoRegistroRecusado, {"01"}, {""}},
  };
  std::vector<std::string> Retorno{CabecalhoPefisa()};
  size_t Titulo = 0;
  for (const std::string& Linha : Gravada) {
    if (!Linha.starts_with('1')) continue;
    const auto& R = Respostas[Titulo++];
    Retorno.push_back(MontaLinha(400, {{1, "102"},
                                       {22, "0" + Posicoes(Linha, 107, 108)},
                                       {38, Posicoes(Linha, 38, 62)},
                                       {71, Posicoes(Linha, 64, 73)},
                                       {109, R.Codigo},
                                       {111, "040325"},
                                       {117, Posicoes(Linha, 111, 120)},
                                       {147, Posicoes(Linha, 121, 126)},
                                       {153, Posicoes(Linha, 127, 139)},
                                       {254, PreencheEsquerda(R.Pago, 13)},
                                       {296, "050325"},
                                       {319, R.Motivos}}));
  }
  Retorno.push_back(RodapePefisa);
  std::filesystem::remove(Arquivo);
  GravaArquivoRemessa(Arquivo, Retorno);

  TVEZuBoleto Lido;
  PreparaPefisa(Lido);
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(Arquivo));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = Boleto.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Depois.Carteira(), Antes.Carteira());
    EXPECT_EQ(Depois.SeuNumero, Antes.SeuNumero);
    EXPECT_EQ(Depois.NumeroDocumento, Antes.NumeroDocumento);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Respostas[I].Tipo);
    EXPECT_EQ(Depois.ValorPago, Currency::DeUnidades(std::atoll(Respostas[I].Pago) * 100));
    EXPECT_EQ(Depois.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(Depois.DataCredito, EncodeDate(2025, 3, 5));
    EXPECT_EQ(Depois.MotivoRejeicaoComando, Respostas[I].Codigos);
    EXPECT_EQ(Depois.DescricaoMotivoRejeicaoComando, Respostas[I].Textos);
  }
  EXPECT_EQ(Lido.Banco.BancoClass().DescreveTipoOcorrencia(toRetornoLiquidado),
            "06-Liquidação Normal");
}
