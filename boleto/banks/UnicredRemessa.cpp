// Unicred remittance records.
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Unicred.h"
#include "platform/base/Texto.h"

namespace {

std::string Data6(TDateTime Data) { return FormatDateTime("ddmmyy", Data); }

std::string DataDescontoOuZeros(const TVEZuTitulo& Titulo) {
  return Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : Zeros(6);
}

// The postal code's digits, zero-filled on the left.
std::string Cep(const TVEZuSacado& Sacado) { return PreencheEsquerda(SoDigitos(Sacado.CEP), 8); }

std::string PrimeiroCaractere(const std::string& Texto) {
  return PreencheDireita(Utf8::Copia(Texto, 0, 1), 1);
}

}  // namespace

void TVEZuBancoUnicredRS::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 std::vector<std::string>& Remessa) {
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
                                                std::vector<std::string>& Remessa) {
  const std::string Mensagem = MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size()));
  if (!Mensagem.empty()) Remessa.push_back(Utf8::Maiusculas(Mensagem));
}

void TVEZuBancoUnicredSC::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 std::vector<std::string>& Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const bool TemMulta = Titulo.PercentualMulta > 0;
  const std::string Percentual =
      TemMulta ? ZerosEsquerda(InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2), 4)
               : Zeros(4);
  const std::string Registro =
      "1" + Brancos(19) + "0" + "009" + "0" +
      ZerosEsquerda(NumeroDosDigitos(C.Agencia()), 4) +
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
