// Unicred remittance records.
#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Unicred.h"
#include "platform/base/Texto.h"

namespace {

std::string DataDescontoOuZeros(const TVEZuTitulo& Titulo) {
  return Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : Zeros(6);
}

std::string PrimeiroCaractere(const std::string& Texto) {
  return PreencheDireita(Utf8::Copia(Texto, 0, 1), 1);
}

// PercentualMulta % of the title's value, cut (not rounded) to the cent.
int64_t MultaTruncadaEmCentavos(const TVEZuTitulo& Titulo) {
  constexpr double Folga = 1e-7;
  return static_cast<int64_t>(
      std::floor(Titulo.PercentualMulta * Titulo.ValorDocumento().ParaReal() + Folga));
}

}  // namespace

void TVEZuBancoUnicredRS::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const std::string Agencia = ZerosEsquerda(NumeroDosDigitos(C.Agencia()), 5);
  const std::string Conta = ZerosEsquerda(NumeroDosDigitos(C.Conta()), 7);
  const std::string Registro =
      "1" + Agencia + PrimeiroCaractere(C.AgenciaDigito) +
      PreencheEsquerda(Conta, PegaTamanhoContaRetorno()) + PrimeiroCaractere(C.ContaDigito) + "0" +
      ZerosEsquerda(NumeroOuZero(Utf8::Apara(Titulo.Carteira())), 3) + Agencia + Conta +
      PrimeiroCaractere(C.ContaDigito) + PreencheDireita(Titulo.SeuNumero, 25) +
      ZerosEsquerda(Numero, 3) + "00" + PreencheEsquerda(Nosso.NossoNumero + Nosso.Digito, 15) +
      ValorEmCentavos(Titulo.ValorDescontoDiaAntecipacao, 10) + "0" + Brancos(12) + "0" +
      Brancos(2) +
      PreencheEsquerda(ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2) +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + Zeros(11) + Data6(Titulo.DataDocumento) +
      PreencheDireita(MontaInstrucoes400(Titulo), 4) + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      DataDescontoOuZeros(Titulo) + ValorEmCentavos(Titulo.ValorDesconto, 13) +
      PreencheEsquerda(Nosso.NossoNumero, 10) + PreencheEsquerda(Nosso.Digito, 1) + "00" +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      PreencheDireita(PegaTipoInscricaoSacado(Titulo), 2) +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero, 40) +
      PreencheDireita(Sacado.Bairro, 12) + Cep(Sacado) + PreencheDireita(Sacado.Cidade, 20) +
      PreencheDireita(Sacado.UF, 2) + Brancos(38) +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
  Remessa.push_back(Utf8::Maiusculas(Registro));
  AcrescentaMensagem400(Titulo, Remessa);
}

void TVEZuBancoUnicredRS::AcrescentaMensagem400(const TVEZuTitulo& Titulo,
                                                TVEZuRemessa Remessa) {
  const std::string Mensagem = MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size()));
  if (!Mensagem.empty()) Remessa.push_back(Utf8::Maiusculas(Mensagem));
}

void TVEZuBancoUnicredSC::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const bool TemMulta = Titulo.PercentualMulta > 0;
  const std::string Percentual =
      TemMulta ? ZerosEsquerda(InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2), 4)
               : Zeros(4);
  const std::string Registro =
      "1" + Brancos(19) + "0" + "009" + "0" + ZerosEsquerda(NumeroDosDigitos(C.Agencia()), 4) +
      ZerosEsquerda(NumeroDosDigitos(Utf8::Copia(C.Conta(), 0, 7)), 7) +
      PrimeiroCaractere(C.ContaDigito) + PreencheDireita(Titulo.SeuNumero, 25) + "000" +
      (TemMulta ? "2" : "0") + Percentual + PreencheEsquerda(Nosso.NossoNumero, 11) +
      PreencheEsquerda(Nosso.Digito, 1) + ValorEmCentavos(Titulo.ValorDescontoDiaAntecipacao, 10) +
      "2" + " " + Brancos(10) + " " + "2" + Brancos(2) +
      PreencheEsquerda(ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2) +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "000" + "00000" +
      PegaCodigoEspecieDoc(Titulo) + "N" + Data6(Titulo.DataDocumento) +
      PreencheDireita(MontaInstrucoes400(Titulo), 4) + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      DataDescontoOuZeros(Titulo) + ValorEmCentavos(Titulo.ValorDesconto, 13) +
      ValorEmCentavos(Titulo.ValorIOF, 13) + ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      PreencheDireita(PegaTipoInscricaoSacado(Titulo), 2) +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero, 40) +
      PreencheDireita(Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem[0], 12) +
      Cep(Sacado) + PreencheDireita(Sacado.Bairro, 20) + PreencheDireita(Sacado.Cidade, 38) +
      PreencheDireita(Sacado.UF, 2) + ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
  Remessa.push_back(Utf8::Maiusculas(Registro));
  AcrescentaMensagem400(Titulo, Remessa);
}

std::string TVEZuBancoUnicredRS::ValorMultaSegmentoR(const TVEZuTitulo& Titulo) {
  const std::string Codigo = PegaCodigoMulta(Titulo);
  const Currency Valor = Titulo.ValorDocumento();
  if (Codigo == "1") {
    // With MultaValorFixo the title holds the amount itself.
    const Currency Multa = Titulo.MultaValorFixo
                               ? Currency::DeReal(Titulo.PercentualMulta)
                               : Currency::DeReal(Titulo.PercentualMulta * Valor.ParaReal() / 100);
    return ValorEmCentavos(Multa, 15);
  }
  if (Codigo == "2")
    return ZerosEsquerda(InteiroArredondado(Currency::DeReal(PercentualMultaDoTitulo(Titulo)), 2),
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

std::string TVEZuBancoUnicredRS::MontaInicioSegmento240(char Segmento, const TVEZuTitulo& Titulo) {
  ++QtdRegistrosLote;
  return ZerosEsquerda(Numero, 3) + "0001" + "3" + ZerosEsquerda(QtdRegistrosLote, 5) + Segmento +
         " " + PreencheEsquerda(ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2);
}

std::string TVEZuBancoUnicredRS::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const bool TemDesconto = Titulo.ValorDesconto > Currency(0) && Titulo.DataDesconto > 0;
  std::string Segmentos =
      MontaInicioSegmento240('P', Titulo) + PreencheEsquerda(C.Agencia(), 5) +
      PreencheDireita(C.AgenciaDigito, 1) + PreencheEsquerda(C.Conta(), 12) +
      PreencheEsquerda(C.ContaDigito, 1) + "0" +
      PreencheDireita(Nosso.NossoNumero + Nosso.Digito, 11, U'0') + Brancos(8) +
      PreencheEsquerda(Titulo.Carteira(), 2) + Brancos(4) +
      PreencheDireita(NumeroDocumentoSegmentoP(Titulo), 15) + Data8(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + Brancos(6) + "N" + " " +
      PreencheDireita(PegaAceiteAN(Titulo), 1) + Data8(Titulo.DataDocumento) +
      PreencheDireita(PegaCodigoMora(Titulo), 1) + Brancos(8) + ValorJurosSegmentoP(Titulo) +
      PreencheDireita(PegaCodigoDesconto(Titulo), 1) +
      (TemDesconto ? FormataDataDesconto(Titulo, "ddmmyyyy") : Zeros(8)) +
      ValorPositivo(Titulo.ValorDesconto, 15) + Brancos(15) +
      ValorEmCentavos(Titulo.ValorAbatimento, 15) + PreencheDireita(Titulo.SeuNumero, 25) +
      ProtestoSegmentoP(Titulo) + Brancos(4) + "09" + Zeros(10) + " ";
  const std::string TipoAvalista = Avalista.Pessoa == pJuridica ? "2"
                                   : !Avalista.CNPJCPF.empty()  ? "1"
                                                                : "0";
  Segmentos +=
      "\r\n" + MontaInicioSegmento240('Q', Titulo) + (Sacado.Pessoa == pJuridica ? "2" : "1") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, 40) +
      PreencheDireita(Sacado.Bairro, 15) + Cep(Sacado) + PreencheDireita(Sacado.Cidade, 15) +
      PreencheDireita(Sacado.UF, 2) + TipoAvalista +
      PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15) +
      PreencheDireita(Avalista.NomeAvalista, 40) + Brancos(31);
  if (Titulo.PercentualMulta > 0)
    Segmentos += "\r\n" + MontaInicioSegmento240('R', Titulo) + Brancos(48) +
                 PreencheDireita(PegaCodigoMulta(Titulo), 1) + Brancos(8) +
                 ValorMultaSegmentoR(Titulo) + Brancos(151);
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
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const TDateTime Agora = Boleto().Relogio();
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(9) + PegaTipoInscricaoCedente() +
      PreencheEsquerda(Documento, 14) + Brancos(20) + PreencheEsquerda(SoDigitos(C.Agencia()), 5) +
      FormataDigitoAgencia() + PreencheEsquerda(Utf8::Apara(PegaCodigoCedenteCabecalho240()), 14) +
      PreencheDireita(C.Nome, 30) + PreencheDireita(Versao944 ? "UNICRED" : Nome, 30) +
      Brancos(10) + "1" + Data8(Agora) + FormatDateTime("hhnnss", Agora) +
      ZerosEsquerda(NumeroRemessa, 6) + ZerosEsquerda(LayoutVersaoArquivo, 3) +
      PreencheEsquerda(DensidadeGravacao, 5) + "000" + "REMESSA-PRODUCAO " + Brancos(49);
  const std::string Lote =
      Banco + "0001" + "1" + "R" + "01" + Brancos(2) +
      ZerosEsquerda(Versao944 ? 44 : LayoutVersaoLote, 3) + " " + PegaTipoInscricaoCedente() +
      PreencheEsquerda(Documento, 15) + Brancos(20) + PreencheEsquerda(C.Agencia(), 5) +
      FormataDigitoAgencia() + PreencheEsquerda(C.Conta(), 13) + FormataDigitoConta() +
      PreencheDireita(C.Nome, 30) + Brancos(40) + Brancos(40) + ZerosEsquerda(NumeroRemessa, 8) +
      Data8(Agora) + Zeros(8) + "00" + Brancos(31);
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
  if (Titulo.PercentualMulta > 0 && CodigoMulta == "1")
    Multa = Titulo.MultaValorFixo ? ValorEmCentavos(Currency::DeReal(Titulo.PercentualMulta), 10)
                                  : ZerosEsquerda(MultaTruncadaEmCentavos(Titulo), 10);
  else if (Titulo.PercentualMulta > 0 && CodigoMulta == "2")
    Multa = ZerosEsquerda(InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2), 10);
  const std::string Comando =
      PreencheEsquerda(ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2);
  const bool Protesta = Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0;
  const bool DescontoValido = Titulo.DataDesconto >= EncodeDate(2000, 1, 1);
  const std::string Registro =
      "1" + ZerosEsquerda(NumeroDosDigitos(C.Agencia()), 5) + PrimeiroCaractere(C.AgenciaDigito) +
      PreencheEsquerda(ZerosEsquerda(NumeroDosDigitos(C.Conta()), 7), 12) +
      PrimeiroCaractere(C.ContaDigito) + "0" +
      ZerosEsquerda(NumeroOuZero(Utf8::Apara(Titulo.Carteira())), 3) + Zeros(13) +
      PreencheDireita(Titulo.SeuNumero, 25) + "136" + "00" + Brancos(25) + "0" +
      (Titulo.PercentualMulta > 0 ? CodigoMulta : "3") + Multa + PegaCodigoMora400(Titulo) + "N" +
      Brancos(2) + Comando + PreencheDireita(Titulo.SeuNumero, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "000" + "00000" + "00" +
      PegaCodigoDesconto400(Titulo) + Data6(Titulo.DataDocumento) + "0" +
      (Protesta ? PreencheDireita(PegaCodigoTipoDiasProtesto(Titulo), 1) : "3") +
      (Protesta ? ZerosEsquerda(Titulo.DiasDeProtesto, 2) : "00") +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (DescontoValido ? Data6(Titulo.DataDesconto) : Zeros(6)) +
      ValorEmCentavos(Titulo.ValorDescontoDiaAntecipacao, 13) +
      PreencheEsquerda(Nosso.NossoNumero + Nosso.Digito, 11) + "00" +
      (Comando == "04" ? ValorEmCentavos(Titulo.ValorAbatimento, 13) : Zeros(13)) +
      PreencheDireita(PegaTipoInscricaoSacado(Titulo), 2) +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero, 40) +
      PreencheDireita(Sacado.Bairro, 12) + Cep(Sacado) + PreencheDireita(Sacado.Cidade, 20) +
      PreencheDireita(Sacado.UF, 2) + Brancos(38) +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
  Remessa.push_back(Utf8::Maiusculas(Registro));
}
