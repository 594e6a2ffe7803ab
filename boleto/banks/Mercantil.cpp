#include "boleto/banks/Mercantil.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutMercantil{
    .Numero = 389,
    .Digito = 1,
    .Nome = "Banco Mercantil",
    .TamanhoCarteira = 2,
    .TamanhoMaximoNossoNum = 6,
    .Cria = CriaLayout<TVEZuBancoMercantil>,
};

namespace {

// Commands of the CNAB 400 detail; another kind is "01".
std::string ComandoRemessa(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa: return "18";
    case toRemessaCancelarInstrucaoProtesto: return "19";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaOutrasOcorrencias: return "31";
    default: return "01";
  }
}

}  // namespace

TVEZuBancoMercantil::TVEZuBancoMercantil(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoClass(Banco, Layout) {}

std::string TVEZuBancoMercantil::PegaModalidade(const TVEZuTitulo& Titulo) {
  const std::string Modalidade = Utf8::Apara(Titulo.VEZuBoleto.Cedente.Modalidade);
  return Utf8::Tamanho(Modalidade) == 2 ? Modalidade : "22";
}

std::string TVEZuBancoMercantil::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoAtual = 2;
  VEZuCalcDigito.Numero = Titulo.VEZuBoleto.Cedente.Agencia() + PegaModalidade(Titulo) +
                          Titulo.Carteira() + PreencheDireita(Titulo.NossoNumero(), 6, U'0');
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoMercantil::MontaCampoNossoNumero(const TVEZuTitulo& Titulo) {
  return PreencheDireita(Titulo.VEZuBoleto.Cedente.Agencia(), 4, U'0') + PegaModalidade(Titulo) +
         PreencheEsquerda(Titulo.Carteira(), 2) + PreencheDireita(Titulo.NossoNumero(), 6, U'0') +
         CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoMercantil::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const std::string Barras =
      std::to_string(Numero) + "9" + CalculaFatorVencimento(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 10) + MontaCampoNossoNumero(Titulo) +
      PreencheDireita(Titulo.VEZuBoleto.Cedente.CodigoCedente, 9, U'0') +
      (Titulo.ValorDesconto > Currency() ? "0" : "2");
  return Barras.substr(0, 4) + CalculaDigitoCodigoBarras(Barras) + Barras.substr(4);
}

std::string TVEZuBancoMercantil::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Utf8::Copia(MontaCampoNossoNumero(Titulo), 4, 11);
}

std::string TVEZuBancoMercantil::PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + C.CodigoCedente;
}

TVEZuTipoOcorrencia TVEZuBancoMercantil::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  switch (Codigo) {
    case 2: return toRemessaBaixar;
    case 4: return toRemessaConcederAbatimento;
    case 5: return toRemessaCancelarAbatimento;
    case 6: return toRemessaAlterarVencimento;
    case 8: return toRemessaAlterarNumeroControle;
    case 9: return toRemessaProtestar;
    case 18: return toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return toRemessaCancelarInstrucaoProtesto;
    case 31: return toRemessaOutrasOcorrencias;
    default: return toRemessaRegistrar;
  }
}

void TVEZuBancoMercantil::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                   TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.AcrescentaMaiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + PreencheDireita(SoDigitos(C.Agencia()), 4) +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 15) + " " + PreencheDireita(C.Nome, 30) + "389" +
      "BANCO MERCANTIL" + Data6(Boleto().Relogio()) + Brancos(281) + "01600" + Brancos(3) +
      ZerosEsquerda(NumeroRemessa, 5) + "000001");
}

void TVEZuBancoMercantil::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TDateTime Vencimento = Titulo.Vencimento();
  Remessa.AcrescentaMaiusculas(
      "1" + std::string(Titulo.PercentualMulta > 0 ? "092" : "000") +
      ZerosEsquerda(InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2), 13) +
      Data6(Vencimento + 1) + Brancos(5) + PreencheEsquerda(C.CodigoCedente, 9) +
      PreencheEsquerda(Titulo.SeuNumero, 25) + MontaCampoNossoNumero(Titulo) + Brancos(5) +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 15) + ValorEmCentavos(Titulo.ValorDocumento(), 10) +
      "1" + ComandoRemessa(Titulo.Ocorrencia.Tipo) + PreencheDireita(Titulo.NumeroDocumento, 10) +
      Data6(Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 13) + "389" + "00000" + "01" +
      (Titulo.Aceite == acSim ? "S" : "N") + Data6(Titulo.DataProcessamento) +
      PreencheDireita(Titulo.Instrucao1, 2, U'0') + PreencheDireita(Titulo.Instrucao2, 2, U'0') +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : "000000") +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + Zeros(13) + Zeros(13) +
      CodigoTipoPessoa(S.Pessoa, "99") + PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) +
      PreencheDireita(S.NomeSacado, 40) + PreencheDireita(S.Logradouro + S.Numero, 40) +
      PreencheDireita(S.Bairro, 12) + PreencheEsquerda(SoDigitos(S.CEP), 8) +
      PreencheDireita(S.Cidade, 15) + PreencheDireita(S.UF, 2) +
      PreencheDireita(S.SacadoAvalista.NomeAvalista, 30) + Brancos(12) + "1" +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

void TVEZuBancoMercantil::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

std::string TVEZuBancoMercantil::EscreveCabecalhoRemessa240(int) {
  throw EVEZuException("CNAB 240 não implementado.");
}

std::string TVEZuBancoMercantil::MontaDetalheRemessa240(const TVEZuTitulo&) {
  throw EVEZuException("CNAB 240 não implementado.");
}

std::string TVEZuBancoMercantil::MontaRodapeRemessa240(TVEZuRemessa) {
  throw EVEZuException("CNAB 240 não implementado.");
}
