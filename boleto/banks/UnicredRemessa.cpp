// Unicred remittance records.

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Unicred.h"
#include "platform/base/Texto.h"

namespace {

std::string DataDescontoOuZeros(const TVEZuTitulo& Titulo) {
  return Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : Zeros(6);
}

// PercentualMulta % of the title's value, cut (not rounded) to the cent.
int64_t MultaTruncadaEmCentavos(const TVEZuTitulo& Titulo) {
  // Percent in 1/10000 times reais in 1/10000: cents in 1/10^8.
  const __int128 Produto =
      static_cast<__int128>(Titulo.PercentualMulta.Unidades()) * Titulo.ValorDocumento().Unidades();
  return static_cast<int64_t>(Produto / 100000000);
}

}  // namespace

void TVEZuBancoUnicredRS::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const int64_t Agencia = NumeroDosDigitos(C.Agencia());
  const int64_t Conta = NumeroDosDigitos(C.Conta());
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
      {1, 1, Alfa, "1"},
      {2, 5, Inteiro, Agencia},
      {7, 1, Alfa, C.AgenciaDigito},
      {8, 12, Inteiro, Conta},
      {20, 1, Alfa, C.ContaDigito},
      {21, 1, Alfa, "0"},
      {22, 3, Inteiro, NumeroOuZero(Utf8::Apara(Titulo.Carteira()))},
      {25, 5, Inteiro, Agencia},
      {30, 7, Inteiro, Conta},
      {37, 1, Alfa, C.ContaDigito},
      {38, 25, Alfa, Titulo.SeuNumero},
      {63, 3, Inteiro, Numero},
      {66, 2, Alfa, "00"},
      {68, 15, Numerico, Nosso.NossoNumero + Nosso.Digito},
      {83, 10, Valor, Titulo.ValorDescontoDiaAntecipacao},
      {93, 1, Alfa, "0"},
      {94, 12, Alfa},
      {106, 1, Alfa, "0"},
      {107, 2, Alfa},
      {109, 2, Numerico, ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo)},
      {111, 10, Alfa, Titulo.NumeroDocumento},
      {121, 6, Data, Titulo.Vencimento()},
      {127, 13, Valor, Titulo.ValorDocumento()},
      {140, 11, Inteiro, 0},
      {151, 6, Data, Titulo.DataDocumento},
      {157, 4, Alfa, MontaInstrucoes400(Titulo)},
      {161, 13, Valor, Titulo.ValorMoraJuros},
      {174, 6, Alfa, DataDescontoOuZeros(Titulo)},
      {180, 13, Valor, Titulo.ValorDesconto},
      {193, 10, Numerico, Nosso.NossoNumero},
      {203, 1, Numerico, Nosso.Digito},
      {204, 2, Alfa, "00"},
      {206, 13, Valor, Titulo.ValorAbatimento},
      {219, 2, Alfa, PegaTipoInscricaoSacado(Titulo)},
      {221, 14, Digitos, Sacado.CNPJCPF},
      {235, 40, Alfa, Sacado.NomeSacado},
      {275, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero},
      {315, 12, Alfa, Sacado.Bairro},
      {327, 8, Digitos, Sacado.CEP},
      {335, 20, Alfa, Sacado.Cidade},
      {355, 2, Alfa, Sacado.UF},
      {357, 38, Alfa},
      {395, 6, Inteiro, Remessa.size() + 1},
  });
  AcrescentaMensagem400(Titulo, Remessa);
}

void TVEZuBancoUnicredRS::AcrescentaMensagem400(const TVEZuTitulo& Titulo,
                                                TVEZuRemessa Remessa) {
  const std::string Mensagem = MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size()));
  if (!Mensagem.empty()) Remessa.AcrescentaMaiusculasLatinas(Mensagem);
}

void TVEZuBancoUnicredSC::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const bool TemMulta = Titulo.PercentualMulta > Currency(0);
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
      {1, 1, Alfa, "1"},
      {2, 19, Alfa},
      {21, 1, Alfa, "0"},
      {22, 3, Alfa, "009"},
      {25, 1, Alfa, "0"},
      {26, 4, Inteiro, NumeroDosDigitos(C.Agencia())},
      {30, 7, Inteiro, NumeroDosDigitos(Utf8::Copia(C.Conta(), 0, 7))},
      {37, 1, Alfa, C.ContaDigito},
      {38, 25, Alfa, Titulo.SeuNumero},
      {63, 3, Alfa, "000"},
      {66, 1, Alfa, TemMulta ? "2" : "0"},
      {67, 4, Inteiro, TemMulta ? InteiroArredondado(Titulo.PercentualMulta, 2) : 0},
      {71, 11, Numerico, Nosso.NossoNumero},
      {82, 1, Numerico, Nosso.Digito},
      {83, 10, Valor, Titulo.ValorDescontoDiaAntecipacao},
      {93, 1, Alfa, "2"},
      {94, 12, Alfa},
      {106, 1, Alfa, "2"},
      {107, 2, Alfa},
      {109, 2, Numerico, ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo)},
      {111, 10, Alfa, Titulo.NumeroDocumento},
      {121, 6, Data, Titulo.Vencimento()},
      {127, 13, Valor, Titulo.ValorDocumento()},
      {140, 8, Inteiro, 0},
      {148, 2, Alfa, PegaCodigoEspecieDoc(Titulo)},
      {150, 1, Alfa, "N"},
      {151, 6, Data, Titulo.DataDocumento},
      {157, 4, Alfa, MontaInstrucoes400(Titulo)},
      {161, 13, Valor, Titulo.ValorMoraJuros},
      {174, 6, Alfa, DataDescontoOuZeros(Titulo)},
      {180, 13, Valor, Titulo.ValorDesconto},
      {193, 13, Valor, Titulo.ValorIOF},
      {206, 13, Valor, Titulo.ValorAbatimento},
      {219, 2, Alfa, PegaTipoInscricaoSacado(Titulo)},
      {221, 14, Digitos, Sacado.CNPJCPF},
      {235, 40, Alfa, Sacado.NomeSacado},
      {275, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero},
      {315, 12, Alfa, Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem[0]},
      {327, 8, Digitos, Sacado.CEP},
      {335, 20, Alfa, Sacado.Bairro},
      {355, 38, Alfa, Sacado.Cidade},
      {393, 2, Alfa, Sacado.UF},
      {395, 6, Inteiro, Remessa.size() + 1},
  });
  AcrescentaMensagem400(Titulo, Remessa);
}

std::string TVEZuBancoUnicredRS::ValorMultaSegmentoR(const TVEZuTitulo& Titulo) {
  const std::string Codigo = PegaCodigoMulta(Titulo);
  const Currency Valor = Titulo.ValorDocumento();
  if (Codigo == "1") {
    // With MultaValorFixo the title holds the amount itself.
    const Currency Multa = Titulo.MultaValorFixo
                               ? Titulo.PercentualMulta
                               : Currency::Percentual(Titulo.PercentualMulta, Valor, 2);
    return ValorEmCentavos(Multa, 15);
  }
  if (Codigo == "2")
    return ZerosEsquerda(InteiroArredondado(PercentualMultaABNT(Titulo, 2), 2),
                         15);
  return Zeros(15);
}

std::string TVEZuBancoUnicredRS::NumeroDocumentoSegmentoP(const TVEZuTitulo& Titulo) {
  return Titulo.NumeroDocumento;
}

std::string TVEZuBancoUnicredRS::ValorJurosSegmentoP(const TVEZuTitulo& Titulo) {
  return ValorPositivo(Titulo.ValorMoraJuros, 15);
}

std::string TVEZuBancoUnicredRS::ProtestoSegmentoP(const TVEZuTitulo& Titulo) {
  const bool Protesta = Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0;
  const std::string Codigo =
      PreencheDireita(Protesta ? PegaCodigoTipoDiasProtesto(Titulo) : "3", 1);
  return Codigo + (Codigo != "3" ? ZerosEsquerda(Titulo.DiasDeProtesto, 2) : "00");
}

std::string TVEZuBancoUnicredRS::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const bool TemDesconto = Titulo.ValorDesconto > Currency(0) && Titulo.DataDesconto > 0;
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  using enum TFormatoCnab;
  std::string Segmentos = MontaRegistroCnab(240, InicioSegmento240(Numero, ++QtdRegistrosLote, "P", Comando), {
      {18, 5, Numerico, C.Agencia()},
      {23, 1, Alfa, C.AgenciaDigito},
      {24, 12, Numerico, C.Conta()},
      {36, 1, Numerico, C.ContaDigito},
      {37, 1, Alfa, "0"},
      {38, 11, Alfa, Nosso.NossoNumero + Nosso.Digito, U'0'},
      {49, 8, Alfa},
      {57, 2, Numerico, Titulo.Carteira()},
      {59, 4, Alfa},
      {63, 15, Alfa, NumeroDocumentoSegmentoP(Titulo)},
      {78, 8, DataLonga, Titulo.Vencimento()},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 6, Alfa},
      {107, 1, Alfa, "N"},
      {108, 1, Alfa},
      {109, 1, Alfa, PegaAceiteAN(Titulo)},
      {110, 8, DataLonga, Titulo.DataDocumento},
      {118, 1, Alfa, PegaCodigoMora(Titulo)},
      {119, 8, Alfa},
      {127, 15, Alfa, ValorJurosSegmentoP(Titulo)},
      {142, 1, Alfa, PegaCodigoDesconto(Titulo)},
      {143, 8, Alfa, TemDesconto ? FormataDataDesconto(Titulo, "ddmmyyyy") : Zeros(8)},
      {151, 15, Alfa, ValorPositivo(Titulo.ValorDesconto, 15)},
      {166, 15, Alfa},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.SeuNumero},
      {221, 3, Alfa, ProtestoSegmentoP(Titulo)},
      {224, 4, Alfa},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa},
  });
  const char* TipoAvalista = Avalista.Pessoa == pJuridica ? "2"
                             : !Avalista.CNPJCPF.empty()  ? "1"
                                                          : "0";
  Segmentos += "\r\n" + MontaRegistroCnab(240, InicioSegmento240(Numero, ++QtdRegistrosLote, "Q", Comando), {
      {18, 1, Alfa, Sacado.Pessoa == pJuridica ? "2" : "1"},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, Sacado.NomeSacado},
      {74, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento},
      {114, 15, Alfa, Sacado.Bairro},
      {129, 8, Digitos, Sacado.CEP},
      {137, 15, Alfa, Sacado.Cidade},
      {152, 2, Alfa, Sacado.UF},
      {154, 1, Alfa, TipoAvalista},
      {155, 15, Digitos, Avalista.CNPJCPF},
      {170, 40, Alfa, Avalista.NomeAvalista},
      {210, 31, Alfa},
  });
  if (Titulo.PercentualMulta > Currency(0))
    Segmentos += "\r\n" + MontaRegistroCnab(240, InicioSegmento240(Numero, ++QtdRegistrosLote, "R", Comando), {
        {18, 48, Alfa},
        {66, 1, Alfa, PegaCodigoMulta(Titulo)},
        {67, 8, Alfa},
        {75, 15, Alfa, ValorMultaSegmentoR(Titulo)},
        {90, 151, Alfa},
    });
  return Segmentos;
}

void TVEZuBancoUnicredES::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                   TVEZuRemessa Remessa) {
  // The name goes back to what it was, whatever happens.
  struct TRestauraNome {
    std::string& Nome;
    std::string Antes;
    ~TRestauraNome() { Nome = Antes; }
  } Restaura{Nome, Nome};
  if (LayoutVersaoLote == 944) Nome = "UNICRED";
  TVEZuBancoClass::EscreveCabecalhoRemessa400(NumeroRemessa, Remessa);
}

std::string TVEZuBancoUnicredES::NumeroDocumentoSegmentoP(const TVEZuTitulo& Titulo) {
  if (Cedente().UF != "SC") return Titulo.NumeroDocumento;
  return PreencheEsquerda(Utf8::Copia(Utf8::Apara(Titulo.NumeroDocumento), 0, 10), 15, U' ');
}

std::string TVEZuBancoUnicredES::ValorJurosSegmentoP(const TVEZuTitulo& Titulo) {
  if (PegaCodigoMora(Titulo) == "5") return Zeros(15);
  return TVEZuBancoUnicredRS::ValorJurosSegmentoP(Titulo);
}

std::string TVEZuBancoUnicredES::ProtestoSegmentoP(const TVEZuTitulo& Titulo) {
  const std::string Codigo = PreencheDireita(PegaCodigoProtestoNegativacao(Titulo), 1);
  return Codigo + (Codigo != "3" ? ZerosEsquerda(Titulo.DiasDeProtesto, 2) : "00");
}

std::string TVEZuBancoUnicredES::ValorMultaSegmentoR(const TVEZuTitulo& Titulo) {
  if (PegaCodigoMulta(Titulo) != "1" || Titulo.MultaValorFixo)
    return TVEZuBancoUnicredRS::ValorMultaSegmentoR(Titulo);
  return ZerosEsquerda(MultaTruncadaEmCentavos(Titulo), 15);
}

std::string TVEZuBancoUnicredES::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  TVEZuCedente& C = Cedente();
  const size_t TamanhoDigitoConta = Utf8::Tamanho(C.ContaDigito);
  if (TamanhoDigitoConta > 1 && Utf8::Apara(C.DigitoVerificadorAgenciaConta).empty())
    C.DigitoVerificadorAgenciaConta = Utf8::Copia(C.ContaDigito, TamanhoDigitoConta - 1);
  const bool Versao944 = LayoutVersaoLote == 944;
  const TDateTime Agora = Boleto().Relogio();
  using enum TFormatoCnab;
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(Numero), {
      {18, 1, Alfa, PegaTipoInscricaoCedente()},
      {19, 14, Digitos, C.CNPJCPF()},
      {33, 20, Alfa},
      {53, 5, Digitos, C.Agencia()},
      {58, 1, Alfa, FormataDigitoAgencia()},
      {59, 14, Numerico, Utf8::Apara(PegaCodigoCedenteCabecalho240())},
      {73, 30, Alfa, C.Nome},
      {103, 30, Alfa, Versao944 ? "UNICRED" : Nome},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Inteiro, LayoutVersaoArquivo},
      {167, 5, Numerico, DensidadeGravacao},
      {172, 3, Alfa, "000"},
      {175, 17, Alfa, "REMESSA-PRODUCAO"},
      {192, 49, Alfa},
  });
  const std::string Lote =
      MontaRegistroCnab(240, InicioCabecalhoLote240(Numero, Versao944 ? 44 : LayoutVersaoLote), {
          {18, 1, Alfa, PegaTipoInscricaoCedente()},
          {19, 15, Digitos, C.CNPJCPF()},
          {34, 20, Alfa},
          {54, 5, Numerico, C.Agencia()},
          {59, 1, Alfa, FormataDigitoAgencia()},
          {60, 13, Numerico, C.Conta()},
          {73, 1, Alfa, FormataDigitoConta()},
          {74, 30, Alfa, C.Nome},
          {104, 80, Alfa},
          {184, 8, Inteiro, NumeroRemessa},
          {192, 8, DataLonga, Agora},
          {200, 10, Inteiro, 0},
          {210, 31, Alfa},
      });
  return Arquivo + "\r\n" + Lote;
}

void TVEZuBancoUnicredES::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  // A fixed amount is a fine of code "1"; the title keeps its own code.
  const std::string CodigoMulta = Titulo.MultaValorFixo ? "1" : PegaCodigoMulta400(Titulo);
  std::string Multa = Zeros(10);
  if (Titulo.PercentualMulta > Currency(0) && CodigoMulta == "1")
    Multa = Titulo.MultaValorFixo ? ValorEmCentavos(Titulo.PercentualMulta, 10)
                                  : ZerosEsquerda(MultaTruncadaEmCentavos(Titulo), 10);
  else if (Titulo.PercentualMulta > Currency(0) && CodigoMulta == "2")
    Multa = ZerosEsquerda(InteiroArredondado(Titulo.PercentualMulta, 2), 10);
  const std::string Comando =
      PreencheEsquerda(ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2);
  const bool Protesta = Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0;
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
                                           {1, 1, Alfa, "1"},
                                           {2, 5, Inteiro, NumeroDosDigitos(C.Agencia())},
                                           {7, 1, Alfa, C.AgenciaDigito},
                                           {8, 12, Numerico, ZerosEsquerda(NumeroDosDigitos(C.Conta()), 7)},
                                           {20, 1, Alfa, C.ContaDigito},
                                           {21, 1, Alfa, "0"},
                                           {22, 3, Inteiro, NumeroOuZero(Utf8::Apara(Titulo.Carteira()))},
                                           {25, 13, Inteiro, 0},
                                           {38, 25, Alfa, Titulo.SeuNumero},
                                           {63, 3, Alfa, "136"},
                                           {66, 2, Alfa, "00"},
                                           {68, 25, Alfa},
                                           {93, 1, Alfa, "0"},
                                           {94, 1, Alfa, Titulo.PercentualMulta > Currency(0) ? CodigoMulta : "3"},
                                           {95, 10, Alfa, Multa},
                                           {105, 1, Alfa, PegaCodigoMora400(Titulo)},
                                           {106, 1, Alfa, "N"},
                                           {107, 2, Alfa},
                                           {109, 2, Alfa, Comando},
                                           {111, 10, Alfa, Titulo.SeuNumero},
                                           {121, 6, Data, Titulo.Vencimento()},
                                           {127, 13, Valor, Titulo.ValorDocumento()},
                                           {140, 10, Inteiro, 0},
                                           {150, 1, Alfa, PegaCodigoDesconto400(Titulo)},
                                           {151, 6, Data, Titulo.DataDocumento},
                                           {157, 1, Alfa, "0"},
                                           {158, 1, Alfa, Protesta ? PegaCodigoTipoDiasProtesto(Titulo) : "3"},
                                           {159, 2, Inteiro, Protesta ? Titulo.DiasDeProtesto : 0},
                                           {161, 13, Valor, Titulo.ValorMoraJuros},
                                           {174, 6, Alfa, Data6Desde2000(Titulo.DataDesconto)},
                                           {180, 13, Valor, Titulo.ValorDescontoDiaAntecipacao},
                                           {193, 11, Numerico, Nosso.NossoNumero + Nosso.Digito},
                                           {204, 2, Alfa, "00"},
                                           {206, 13, Valor, Comando == "04" ? Titulo.ValorAbatimento : Currency()},
                                           {219, 2, Alfa, PegaTipoInscricaoSacado(Titulo)},
                                           {221, 14, Digitos, Sacado.CNPJCPF},
                                           {235, 40, Alfa, Sacado.NomeSacado},
                                           {275, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero},
                                           {315, 12, Alfa, Sacado.Bairro},
                                           {327, 8, Digitos, Sacado.CEP},
                                           {335, 20, Alfa, Sacado.Cidade},
                                           {355, 2, Alfa, Sacado.UF},
                                           {357, 38, Alfa},
                                           {395, 6, Inteiro, Remessa.size() + 1},
                                       });
}
