// BS2: check digit by file version, free field and printed fields, the CNAB
// 400 header and records "1" and "2", file names, the CNAB 240 refusals, the
// return reader, the code tables and a round trip on disk.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/BS2.h"
#include "boleto/banks/ItauMotivos.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

TVEZuBancoBS2& Bs2(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoBS2&>(Boleto.Banco.BancoClass());
}

TVEZuTitulo& NovoTituloBS2(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                           const std::string& Valor = "200") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("21");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED-" + NossoNumero;
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua São Bento, 12";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "sp";
  T.Sacado.CEP = "01310-100";
  T.Sacado.Email = "pagadora@exemplo.com.br";
  return T;
}

std::vector<std::string> Detalhe(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo) {
  std::vector<std::string> Remessa{std::string(400, ' ')};
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(Titulo, Remessa);
  return std::vector<std::string>(Remessa.begin() + 1, Remessa.end());
}

const std::string Chave = "35250311222333000181550010000012341000012345";

}  // namespace

TEST(BS2, IdentidadeELocalDePagamento) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  EXPECT_EQ(Boleto.Banco.Numero(), 218);
  EXPECT_EQ(Boleto.Banco.Digito(), 6);
  EXPECT_EQ(Boleto.Banco.Nome(), "Banco Bs2");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(Boleto.Banco.PegaTamanhoConta(), 8);
  EXPECT_EQ(Boleto.Banco.PegaCodigosMoraAceitos(), "012");
  EXPECT_EQ(Boleto.Banco.LayoutVersaoArquivo(), 1);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagável em qualquer banco, mesmo após vencimento");
}

TEST(BS2, DigitoPorVersaoDoArquivo) {
  const struct {
    const char* NossoNumero;
    const char* Versao1;
    const char* Versao6;
  } Casos[] = {
      {"123", "6", "6"},  // 16 mod 11 is 5
      {"6", "1", "0"},    // remainder 1
      {"31", "1", "0"},   // remainder 0
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    const TVEZuTitulo& T = NovoTituloBS2(Boleto, C.NossoNumero);
    Boleto.Banco.AtribuiLayoutVersaoArquivo(5);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Versao1);
    Boleto.Banco.AtribuiLayoutVersaoArquivo(6);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Versao6);
    Boleto.Banco.AtribuiLayoutVersaoArquivo(1);
  }
}

TEST(BS2, CampoLivreECamposImpressos) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  const TVEZuTitulo& T = NovoTituloBS2(Boleto, "123");
  EXPECT_EQ(T.NossoNumero(), "00000000123");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "00000001236");
  EXPECT_EQ(Boleto.Banco.BancoClass().MontaCampoLivre(T), "001" "0004567890" "00000001236" "8");
  EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(T), "21899102600000200000010004567890000000012368");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278/4567890");
}

TEST(BS2, Cnab240Recusado) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2, c240);
  NovoTituloBS2(Boleto, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa240(1); }),
            "Não permitido para o layout deste banco.");
  EXPECT_EQ(MensagemDe([&] { Banco.LeRetorno240({MontaLinha(240, {{1, "218"}})}); }),
            "Não permitido para o layout deste banco.");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
}

TEST(BS2, CabecalhoERodape) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(42, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 40, "01REMESSA01COBRANCA       11222333000181"},
                              {41, 76, Brancos(6) + PreencheDireita("EMPRESA AÇÃO LTDA", 30)},
                              {77, 102, "218BS2            03032025"},
                              {103, 122, Zeros(17) + "000"},
                              {123, 286, Brancos(164)},
                              {287, 289, "001"},
                              {290, 389, Brancos(100)},
                              {390, 400, "00042000001"}});
  EXPECT_EQ(Remessa[1], "9" + Brancos(393) + "000002");
}

TEST(BS2, RegistrosUmEDois) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  TVEZuTitulo& T = NovoTituloBS2(Boleto, "123");
  T.Sacado.SacadoAvalista.Pessoa = pFisica;
  T.Sacado.SacadoAvalista.CNPJCPF = "123.456.789-09";
  T.ValorMoraJuros = Currency::DeTexto("0.07");
  T.ValorDesconto = Currency::DeTexto("5");
  T.DataDesconto = EncodeDate(2025, 3, 15);
  T.DataLimitePagto = EncodeDate(2025, 4, 20);
  T.PercentualMulta = Currency(2);
  T.Aceite = acSim;
  T.EspecieDoc = "ds";
  T.ListaDadosNFe.push_back({.ChaveNFe = Chave});
  const std::vector<std::string> Linhas = Detalhe(Boleto, T);
  ASSERT_EQ(Linhas.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  ConfereTrechos(Linhas[0], {{1, 34, "1" + Zeros(10) + Brancos(5) + "1" + "00012345678909   "},
                             {35, 59, PreencheDireita("PED-123", 25)},
                             {60, 90, "00000001236" "0004567890" + Brancos(10)},
                             {91, 111, "2" + Zeros(12) + "0200" + "21" "01"},
                             {112, 142, PreencheDireita("NF123", 10) + "20032025" "0000000020000"},
                             {143, 161, Brancos(5) + "06A" "01032025" "  0"},
                             {162, 194, "000000000007" "15032025" "0000000000500"},
                             {195, 218, "00000000200" "20042025" "00000"},
                             {219, 234, "02" "11222333000181"},
                             {235, 274, PreencheDireita("PAGADORA ACAO LTDA", 40)},
                             {275, 314, PreencheDireita("RUA SAO BENTO, 12", 40)},
                             {315, 351, PreencheDireita("CENTRO", 12) + "01310100" +
                                            PreencheDireita("SAO PAULO", 15) + "SP"},
                             {352, 391, PreencheDireita("PAGADORA ACAO LTDA", 40)},
                             {392, 400, "000000002"}});
  ConfereTrechos(Linhas[1], {{1, 121, "2" + PreencheDireita("PAGADORA@EXEMPLO.COM.BR", 120)},
                             {122, 350, Brancos(229)},
                             {351, 394, Chave},
                             {395, 400, "000003"}});

  // No NF-e: zeros; carteira 41: no record "2".
  T.ListaDadosNFe.clear();
  EXPECT_EQ(Posicoes(Detalhe(Boleto, T)[1], 351, 394), Zeros(44));
  T.AtribuiCarteira("41");
  EXPECT_EQ(Detalhe(Boleto, T).size(), 1u);
}

TEST(BS2, MultaEVersaoDoArquivo) {
  const struct {
    const char* Nome;
    int Versao;
    double Multa;
    bool Fixa;
    const char* Posicoes91a107;
    const char* Posicao148;
    const char* Posicoes195a218;
  } Casos[] = {
      {"fixa", 1, 10.5, true, "1" "000000001050" "0000", "0", "00000001050" "00000000" "00000"},
      {"2 %", 1, 2, false, "2" "000000000000" "0200", "0", "00000000200" "00000000" "00000"},
      {"versão 2", 2, 2, false, "2" "000000000000" "0200", "M", "           " "0000000001234"},
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Boleto.Banco.AtribuiLayoutVersaoArquivo(C.Versao);
    TVEZuTitulo& T = NovoTituloBS2(Boleto, "1");
    T.PercentualMulta = Currency::DeDuplo(C.Multa);
    T.MultaValorFixo = C.Fixa;
    T.ValorAbatimento = Currency::DeTexto("12.34");
    const std::string Linha = Detalhe(Boleto, T)[0];
    EXPECT_EQ(Posicoes(Linha, 91, 107), C.Posicoes91a107);
    EXPECT_EQ(Posicoes(Linha, 148, 148), C.Posicao148);
    EXPECT_EQ(Posicoes(Linha, 195, 218), C.Posicoes195a218);
  }
}

TEST(BS2, AvalistaEBaixa) {
  const struct {
    const char* Nome;
    TVEZuPessoa Pessoa;
    const char* Documento;
    TVEZuTipoOcorrencia Tipo;
    const char* Posicao17;
    const char* Comando;
  } Casos[] = {
      {"sem avalista", pJuridica, "", toRemessaRegistrar, "0", "01"},
      {"empresa", pJuridica, "44.555.666/0001-99", toRemessaBaixar, "2", "09"},
      {"outras", pOutras, "44555666000199", toRemessaProtestar, "9", "01"},
      {"nenhum", pNenhum, "44555666000199", toRemessaRegistrar, "0", "01"},
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuTitulo& T = NovoTituloBS2(Boleto, "1");
    T.Sacado.SacadoAvalista.Pessoa = C.Pessoa;
    T.Sacado.SacadoAvalista.CNPJCPF = C.Documento;
    T.Ocorrencia.Tipo = C.Tipo;
    const std::vector<std::string> Linhas = Detalhe(Boleto, T);
    EXPECT_TRUE(LargurasCorretas(Linhas, 400));
    EXPECT_EQ(Posicoes(Linhas[0], 17, 17), C.Posicao17);
    EXPECT_EQ(Posicoes(Linhas[0], 110, 111), C.Comando);
  }
}

TEST(BS2, Especies) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  TVEZuBancoBS2& Banco = Bs2(Boleto);
  const struct {
    const char* Especie;
    const char* Codigo;
  } Remessa[] = {{"DM", "0"}, {"dm", "0"}, {"DS", "6"}, {" DM", "9"}, {"NP", "9"}};
  for (const auto& C : Remessa) {
    SCOPED_TRACE(C.Especie);
    EXPECT_EQ(Banco.PegaCodigoEspecieRemessa(C.Especie), C.Codigo);
  }
  const struct {
    const char* Digito;
    const char* Especie;
  } Retorno[] = {{"0", "DM"}, {"1", "DS"}, {"2", "OUT"}, {"9", "OUT"}, {" ", "DM"}, {"X", "DM"}};
  for (const auto& C : Retorno) {
    SCOPED_TRACE(C.Digito);
    EXPECT_EQ(Banco.ConverteEspecieRetorno(C.Digito), C.Especie);
  }
}

TEST(BS2, NomeDoArquivoDeRemessa) {
  const PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), Pasta.Arquivo("BS2_REM_03032025_00.rem"));
  Pasta.Cria("BS2_REM_03032025_00.rem");
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), Pasta.Arquivo("BS2_REM_03032025_01.rem"));
  for (int Contador = 1; Contador <= 99; ++Contador)
    Pasta.Cria("BS2_REM_03032025_" + ZerosEsquerda(Contador, 2) + ".rem");
  EXPECT_EQ(MensagemDe([&] { Banco.MontaNomeArquivoRemessa(); }),
            "Os 100 arquivos de remessa do dia (BS2_REM_03032025_00.rem a "
            "BS2_REM_03032025_99.rem) já existem na pasta " +
                Pasta.Caminho().string() + ".");

  Boleto.NomeArqRemessa = "minha.rem";
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), Pasta.Arquivo("minha.rem"));
  Pasta.Cria("minha.rem");
  EXPECT_NE(MensagemDe([&] { Banco.MontaNomeArquivoRemessa(); }), "(nada)");
}

TEST(BS2, CodigosDeOcorrencia) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Volta;
    const char* Texto;
  } Lidos[] = {
      {2, toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
      {6, toRetornoLiquidado, "06", "06-Liquidação Normal"},
      // Written back as "02" (not its meaning): no text.
      {9, toRetornoBaixaManualConfirmada, "02", ""},
      {10, toRetornoBaixaAutomatica, "02", ""},
      {99, toRetornoInstrucaoRejeitada, "16", ""},
      {7, toTipoOcorrenciaNenhum, "02", ""},
      {0, toTipoOcorrenciaNenhum, "02", ""},
  };
  for (const auto& C : Lidos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), C.Volta);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
  } Escritos[] = {
      {toRetornoLiquidadoParcialmente, "07"}, {toRetornoChequeCompensado, "76"},
      {toRetornoBaixaSimples, "09"},          {toRetornoVencimentoAlterado, "14"},
      {toRetornoTituloSustadoJudicialmente, "63"},
      {toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "02"},  // Itaú's CNAB 240 only
  };
  for (const auto& C : Escritos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), C.Codigo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), "");
  }
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Comandos[] = {{2, toRemessaBaixar},
                  {9, toRemessaProtestar},
                  {47, toRemessaCedenteSolicitaDispensaJuros},
                  {49, toRemessaRegistrar},
                  {71, toRemessaRegistrar},
                  {1, toRemessaRegistrar}};
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
  }
}

TEST(BS2, TextosDosMotivos) {
  const struct {
    TVEZuTipoOcorrencia Tipo;
    int Codigo;
    const char* Texto;
  } Casos[] = {
      {toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
      {toRetornoAlegacaoDoSacado, 12, "12 - Outros Motivos"},
      {toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
      {toRetornoRegistroConfirmado, 3, "03 - Outros Motivos"},  // Itaú has a text
      {toRetornoEntradaRejeitadaCarne, 14,
       "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
      {toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
      {toRetornoLiquidado, 5, "05 - Outros Motivos"},
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(Boleto.Banco.DescreveMotivoRejeicao(C.Tipo, C.Codigo), C.Texto);
  }
  EXPECT_NE(DescreveMotivoItau(toRetornoRegistroConfirmado, 3), "03 - Outros Motivos");
}

TEST(BS2, RetornoDeOutroBancoERecusado) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  Boleto.NomeArqRetorno = "ret.txt";
  NovoTituloBS2(Boleto, "1");
  const std::vector<std::string> Retorno{CabecalhoRetorno400(341),
                                         MontaLinha(400, {{1, "1"}, {60, "00000000001"}}),
                                         MontaLinha(400, {{1, "9"}})};
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno400(Retorno); }),
            "ret.txtnão é um arquivo de retorno do Banco Bs2");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
}

namespace {

struct TRespostaBs2 {
  const char* Codigo;
  const char* Recebido;  // cents
  TVEZuTipoOcorrencia Tipo;
};

// The bank's answer to the records "1" of a remittance.
std::vector<std::string> RetornoDeBS2(const std::vector<std::string>& Remessa,
                                      const std::vector<TVEZuTitulo*>& Titulos,
                                      const std::vector<TRespostaBs2>& Respostas) {
  std::vector<std::string> Retorno{
      MontaLinha(400, {{1, "02RETORNO01COBRANCA"}, {77, "218"}, {95, "04032025"}})};
  size_t Titulo = 0;
  for (const std::string& Registro : Remessa) {
    if (!Registro.starts_with('1')) continue;
    const TRespostaBs2& R = Respostas[Titulo];
    const std::string Especie = Posicoes(Registro, 149, 149) == "6" ? "1" : "0";
    Retorno.push_back(MontaLinha(400, {{1, "1"},
                                       {60, Titulos[Titulo]->NossoNumero()},
                                       {81, "05032025"},
                                       {108, Posicoes(Registro, 108, 109)},
                                       {110, R.Codigo},
                                       {112, "04032025"},
                                       {120, Posicoes(Registro, 112, 121)},
                                       {146, Posicoes(Registro, 122, 129)},
                                       {154, Posicoes(Registro, 130, 142)},
                                       {175, Especie},
                                       {253, PreencheEsquerda(R.Recebido, 13)}}));
    ++Titulo;
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  return Retorno;
}

}  // namespace

TEST(BS2, IdaEVoltaPeloDisco) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBS2);
  TVEZuTitulo& Avalizado = NovoTituloBS2(Boleto, "1", "100");
  Avalizado.Sacado.SacadoAvalista.Pessoa = pJuridica;
  Avalizado.Sacado.SacadoAvalista.CNPJCPF = "44.555.666/0001-99";
  TVEZuTitulo& ComMulta = NovoTituloBS2(Boleto, "2", "250.75");
  ComMulta.PercentualMulta = Currency(2);
  ComMulta.EspecieDoc = "DS";
  ComMulta.ListaDadosNFe.push_back({.ChaveNFe = Chave});
  TVEZuTitulo& SemEmail = NovoTituloBS2(Boleto, "3", "80.1");
  SemEmail.AtribuiCarteira("41");
  SemEmail.AtribuiVencimento(EncodeDate(2025, 4, 10));

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);

  const PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Arquivo = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Arquivo, Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Arquivo);
  ASSERT_EQ(Gravada.size(), 7u);  // header, 1 2, 1 2, 1, trailer
  EXPECT_TRUE(LargurasCorretas(Gravada, 400));
  for (size_t I = 0; I < Gravada.size(); ++I)
    EXPECT_EQ(Posicoes(Gravada[I], 395, 400), ZerosEsquerda(static_cast<int64_t>(I) + 1, 6));
  EXPECT_EQ(Posicoes(Gravada[4], 351, 394), Chave);

  const std::vector<TRespostaBs2> Respostas{
      {"02", "0", toRetornoRegistroConfirmado},
      {"06", "25075", toRetornoLiquidado},
      {"09", "0", toRetornoBaixaManualConfirmada},
  };
  std::vector<TVEZuTitulo*> Titulos{&Avalizado, &ComMulta, &SemEmail};
  const std::string Retorno = Pasta.Arquivo("retorno.ret");
  GravaArquivoRemessa(Retorno, RetornoDeBS2(Gravada, Titulos, Respostas));

  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBS2);
  Lido.Cedente.Nome = "Outra";
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(Retorno));
  EXPECT_EQ(Lido.Cedente.Nome, "Outra");
  EXPECT_EQ(Lido.DataArquivo, EncodeDate(2025, 3, 4));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = *Titulos[I];
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Depois.Carteira(), Antes.Carteira());
    EXPECT_EQ(Depois.NumeroDocumento, Antes.NumeroDocumento);
    EXPECT_EQ(Depois.SeuNumero, Antes.NumeroDocumento);
    EXPECT_EQ(Depois.EspecieDoc, Antes.EspecieDoc);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Respostas[I].Tipo);
    EXPECT_EQ(Depois.ValorRecebido,
              Currency::DeUnidades(std::atoll(Respostas[I].Recebido) * 100));
    EXPECT_EQ(Depois.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(Depois.DataCredito, EncodeDate(2025, 3, 5));
    EXPECT_TRUE(Depois.MotivoRejeicaoComando.empty());
  }
}
