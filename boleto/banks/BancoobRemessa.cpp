// SICOOB CNAB 400 remittance records.
#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bancoob.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string Data6(TDateTime Data) { return FormatDateTime("ddmmyy", Data); }

std::string CodigoComando400(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa: return "10";
    case toRemessaDispensarJuros: return "11";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaOutrasOcorrencias:
    case toRemessaAlterarOutrosDados: return "31";
    case toRemessaBaixaPorPagtoDiretoCedente: return "34";
    case toRemessaAlterarDadosPagador: return "12";
    default: return "01";
  }
}

std::string CodigoEspecie400(const std::string& EspecieDoc) {
  const std::string Especie = Utf8::Apara(EspecieDoc);
  if (Especie == "DM") return "01";
  if (Especie == "NP") return "02";
  if (Especie == "NS") return "03";
  if (Especie == "CS") return "04";
  if (Especie == "ND") return "11";
  if (Especie == "DS") return "12";
  return PreencheDireita(EspecieDoc, 2);
}

std::string TextoMensagem400(const std::vector<std::string>& Linhas) {
  std::string Texto;
  for (const std::string& Linha : Linhas) Texto += Utf8::Apara(Linha);
  return PreencheDireita(Utf8::Apara(PreencheDireita(Texto, 40)), 40);
}

std::string CodigoPessoa(TVEZuPessoa Pessoa) {
  if (Pessoa == pFisica) return "01";
  if (Pessoa == pJuridica) return "02";
  return "99";
}

}  // namespace

void TVEZuBancoob::MontaCabecalhoRemessa400(int NumeroRemessa, std::vector<std::string>& Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(MaiusculasAscii(
      "01REMESSA01" + PreencheDireita("COBRANÇA", 8) + Brancos(7) +
      PreencheEsquerda(SoDigitos(C.Agencia()), 4, U' ') +
      PreencheEsquerda(C.AgenciaDigito, 1, U' ') +
      PreencheEsquerda(Utf8::Apara(C.CodigoCedente), 9) + Brancos(6) +
      PreencheEsquerda(C.Nome, 30, U' ') + PreencheDireita("756BANCOOBCED", 18) +
      Data6(Boleto().Relogio()) + ZerosEsquerda(NumeroRemessa, 7) + Brancos(287) + "000001"));
}

void TVEZuBancoob::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                          std::vector<std::string>& Remessa) {
  if (Titulo.Carteira().empty()) throw EVEZuException("Carteira Inválida.\r\n");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Conta = SoDigitos(C.Conta());
  const std::string Linha =
      "1" + std::string(C.TipoInscricao == pFisica ? "01" : "02") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14, U' ') +
      PreencheEsquerda(SoDigitos(C.Agencia()), 4) + PreencheEsquerda(C.AgenciaDigito, 1) +
      PreencheEsquerda(Conta.size() > 8 ? Conta.substr(Conta.size() - 8) : Conta, 8) +
      PreencheEsquerda(C.ContaDigito, 1, U' ') + "000000" +
      PreencheDireita(Utf8::Apara(Titulo.SeuNumero), 25) +
      PreencheEsquerda(Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo), 12) +
      ZerosEsquerda(Titulo.Parcela <= 0 ? 1 : Titulo.Parcela, 2) + "00" + Brancos(7) + "000" + "0" +
      "00000" + "0" + "000000" + Brancos(4) + (C.ResponEmissao == tbCliEmite ? "2" : "1") +
      PreencheEsquerda(Utf8::Apara(C.Modalidade), 2) + CodigoComando400(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Utf8::Apara(Titulo.NumeroDocumento), 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + ZerosEsquerda(Numero, 3) +
      PreencheEsquerda(SoDigitos(C.Agencia()), 4) + PreencheEsquerda(C.AgenciaDigito, 1, U' ') +
      CodigoEspecie400(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "1" : "0") +
      Data6(Titulo.DataProcessamento) + PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
      PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2) +
      ZerosEsquerda(InteiroArredondado(Titulo.ValorMoraJuros, 4), 6) +
      ZerosEsquerda(std::llround(Titulo.PercentualMulta * 10000), 6) +
      (Titulo.EmissaoPeloBanco ? "1" : "2") +
      (Titulo.DataDesconto == 0 ? "000000" : Data6(Titulo.DataDesconto)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + "9" + Zeros(12) + Zeros(13) +
      CodigoPessoa(Sacado.Pessoa) + PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) +
      PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero, 37) +
      PreencheDireita(Sacado.Bairro, 15) + PreencheEsquerda(SoDigitos(Sacado.CEP), 8) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) +
      TextoMensagem400(Titulo.Mensagem) + ZerosEsquerda(Titulo.DiasDeProtesto, 2) + " " +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
  Remessa.push_back(MaiusculasAscii(Linha));
}

void TVEZuBancoob::MontaRodapeRemessa400(std::vector<std::string>& Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}
