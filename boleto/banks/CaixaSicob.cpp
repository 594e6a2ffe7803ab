#include "boleto/banks/CaixaSicob.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutCaixaSicob{
    .Numero = 104,
    .Digito = 0,
    .Nome = "Caixa Economica Federal",
    .TamanhoAgencia = 5,
    .TamanhoConta = 8,
    .TamanhoMaximoNossoNum = 0,
    .Cria = CriaLayout<TVEZuCaixaEconomicaSICOB>,
};

namespace {

bool ConvenioOitoSeteZero(const std::string& Convenio) {
  return InteiroDoTexto(Utf8::Copia(Convenio, 0, 3)).value_or(0) == 870;
}

// The beneficiary-code digits: weights 2 to 9, 11 minus the remainder, 0 for 0 and 1.
std::string DigitoModulo11(TVEZuCalcDigito& Calculo, const std::string& Texto) {
  Calculo.ReiniciaParametros();
  Calculo.Numero = Texto;
  Calculo.Calcula();
  return std::to_string(Calculo.Digito);
}

}  // namespace

TVEZuCaixaEconomicaSICOB::TVEZuCaixaEconomicaSICOB(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoClass(Banco, Layout) {
  AtribuiSiteCaixa("caixa.gov.br");
}

void TVEZuCaixaEconomicaSICOB::AtribuiSiteCaixa(const std::string& Site) {
  OrientacoesBanco.clear();
  OrientacoesBanco.push_back(
      "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474\r\n" +
      Brancos(5) + PreencheDireita(Site, 12) + Brancos(6));
}

std::string TVEZuCaixaEconomicaSICOB::PegaLocalPagamento() {
  return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

void TVEZuCaixaEconomicaSICOB::ValidaDigitoAgencia() {}

int TVEZuCaixaEconomicaSICOB::CalculaTamanhoMaximoNossoNumero(const std::string& Carteira,
                                                              const std::string&,
                                                              const std::string& Convenio) {
  return ConvenioOitoSeteZero(Convenio) && Carteira == "SR" ? 15 : 10;
}

std::string TVEZuCaixaEconomicaSICOB::MontaNossoNumeroCompleto(const TVEZuTitulo& Titulo) {
  const std::string N = SoDigitos(Titulo.NossoNumero());
  const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
  const std::string& Carteira = Titulo.Carteira();
  if (Carteira == "SR") {
    if (ConvenioOitoSeteZero(C.Convenio) && C.TipoCarteira == tctEletronica)
      return "8" + PreencheEsquerda(Ultimos(N, 14), 14, U' ');
    return "82" + PreencheEsquerda(Ultimos(N, 8), 8, U' ');
  }
  if (Carteira == "CS") return PreencheEsquerda(Ultimos(N, 10), 10);
  return "9" + PreencheEsquerda(Ultimos(N, 9), 9);
}

std::string TVEZuCaixaEconomicaSICOB::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoInicial = 9;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.Numero = SoDigitos(MontaNossoNumeroCompleto(Titulo));
  VEZuCalcDigito.Calcula();
  return VEZuCalcDigito.Resto == 10 ? "0" : std::to_string(VEZuCalcDigito.Resto);
}

std::string TVEZuCaixaEconomicaSICOB::CalculaDVCodigoCedente(const TVEZuTitulo& Titulo,
                                                             bool ComAgencia) {
  const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
  const std::string Texto = ComAgencia ? Ultimos(C.Agencia(), 4) + Ultimos(C.CodigoCedente, 11)
                                       : Ultimos(C.CodigoCedente, 8);
  return DigitoModulo11(VEZuCalcDigito, Texto);
}

std::string TVEZuCaixaEconomicaSICOB::CalculaDVAgenciaCodigo(bool Longo) {
  const TVEZuCedente& C = Cedente();
  const std::string Codigo = PreencheEsquerda(Ultimos(C.CodigoCedente, 8), Longo ? 12 : 8);
  return DigitoModulo11(VEZuCalcDigito, C.Agencia() + Codigo);
}

std::string TVEZuCaixaEconomicaSICOB::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
  const std::string Fator = CalculaFatorVencimento(Titulo.Vencimento());
  const std::string NossoNumero = MontaNossoNumeroCompleto(Titulo);
  const std::string Codigo = PreencheEsquerda(Ultimos(C.CodigoCedente, 11), 11);
  const std::string Agencia = Ultimos(C.Agencia(), 4);
  const std::string CampoLivre =
      Utf8::Tamanho(NossoNumero) > 11
          ? Ultimos(Codigo, 5) + Agencia + "87" + Ultimos(NossoNumero, 14)
          : NossoNumero + Agencia + Codigo;
  const std::string Barras = ZerosEsquerda(Numero, 3) + "9" + Fator +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) + CampoLivre;
  return Barras.substr(0, 4) + CalculaDigitoCodigoBarras(Barras) + Barras.substr(4);
}

std::string TVEZuCaixaEconomicaSICOB::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return MontaNossoNumeroCompleto(Titulo) + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuCaixaEconomicaSICOB::PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
  const std::string& Codigo = C.CodigoCedente;
  const size_t Tamanho = Utf8::Tamanho(Codigo);
  const size_t Inicio = Tamanho > 11 ? Tamanho - 11 : 0;
  return Ultimos(C.Agencia(), 4) + "." + Utf8::Copia(Codigo, Inicio, 3) + "." +
         Ultimos(Codigo, 8) + "-" + CalculaDVCodigoCedente(Titulo, true);
}

int TVEZuCaixaEconomicaSICOB::PegaCodigoCarteira(const std::string& Carteira) {
  if (Carteira == "CR") return 12;
  if (Carteira == "SR") return 14;
  if (Carteira == "DE") return 41;
  return 11;
}

const TVEZuTitulo& TVEZuCaixaEconomicaSICOB::PrimeiroTitulo() {
  const TListadeBoletos& Lista = Boleto().ListadeBoletos;
  if (Lista.Quantidade() == 0)
    throw EVEZuException("Nenhum título na lista: a remessa precisa de ao menos um título.");
  return Lista.PegaTitulo(0);
}
