#include "boleto/FuncoesTitulo.h"

#include "boleto/ArquivoCnab.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "platform/base/Documentos.h"

bool MoraJurosMensal(const TVEZuTitulo& Titulo) {
  return Titulo.CodigoMoraJuros == cjTaxaMensal || Titulo.CodigoMoraJuros == cjValorMensal ||
         Titulo.CodigoMora() == "2" || Titulo.CodigoMora() == "B";
}

double PercentualMultaDoTitulo(const TVEZuTitulo& Titulo) {
  if (!Titulo.MultaValorFixo) return Titulo.PercentualMulta;
  const long double Valor = Titulo.ValorDocumento().ParaReal();
  return Valor > 0 ? static_cast<double>(Titulo.PercentualMulta / Valor * 100) : 0;
}

std::string Sequencia(const TVEZuRemessa& Remessa, int Soma) {
  return ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + Soma, 6);
}

std::string Aceite(const TVEZuTitulo& Titulo) { return Titulo.Aceite == acSim ? "A" : "N"; }

std::string NossoNumero8(const TVEZuTitulo& Titulo) {
  return PreencheEsquerda(Titulo.NossoNumero(), 8);
}

std::string Cep(const TVEZuSacado& Sacado) { return PreencheEsquerda(SoDigitos(Sacado.CEP), 8); }

std::string Mensagem(const TVEZuTitulo& Titulo, size_t Indice, int Largura) {
  return PreencheDireita(Indice < Titulo.Mensagem.size() ? Titulo.Mensagem[Indice] : "", Largura);
}

int64_t IndiceNaLista(const TComponenteBoleto& Boleto, const TVEZuTitulo& Titulo) {
  const TListadeBoletos& Lista = Boleto.ListadeBoletos;
  size_t I = 0;
  while (I < Lista.Quantidade() && &Lista.PegaTitulo(I) != &Titulo) ++I;
  return static_cast<int64_t>(I);
}

bool LayoutCnab240(const TComponenteBoleto& Boleto) { return Boleto.LayoutRemessa == c240; }

void AdicionaMotivo(TVEZuTitulo& Titulo, const std::string& Codigo, const std::string& Descricao) {
  Titulo.MotivoRejeicaoComando.push_back(Codigo);
  Titulo.DescricaoMotivoRejeicaoComando.push_back(Descricao);
}
