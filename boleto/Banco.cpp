#include "boleto/Banco.h"

#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Layouts.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

std::unique_ptr<TVEZuBancoClass> CriaLayoutBanco(TVEZuBanco& Banco, const LayoutBanco& Layout) {
  if (Layout.Cria) return Layout.Cria(Banco, Layout);
  return std::make_unique<TVEZuBancoClass>(Banco, Layout);
}

TVEZuBanco::TVEZuBanco(TComponenteBoleto& Boleto)
    : TSeletorBanco(Boleto), FBancoClass(CriaLayoutBanco(*this, LayoutDaCobranca(cobNenhum))) {}

TVEZuBanco::~TVEZuBanco() = default;

void TVEZuBanco::AtribuiTipoCobranca(TVEZuTipoCobranca Valor) {
  if (Valor == FTipoCobranca) return;
  if (FLocalPagamento == FBancoClass->PegaLocalPagamento()) FLocalPagamento.clear();
  FBancoClass.reset();
  FBancoClass = CriaLayoutBanco(*this, LayoutDaCobranca(Valor));
  FTipoCobranca = Valor;
}

const std::string& TVEZuBanco::PegaLocalPagamento() {
  if (FLocalPagamento.empty()) FLocalPagamento = FBancoClass->PegaLocalPagamento();
  return FLocalPagamento;
}

void TVEZuBanco::AtribuiLocalPagamento(const std::string& Valor) {
  FLocalPagamento = Utf8::AparaDireita(Valor);
}

std::string TVEZuBanco::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return FBancoClass->CalculaDigitoNossoNumero(Titulo);
}

int TVEZuBanco::CalculaTamanhoMaximoNossoNumero(const std::string& Carteira,
                                                const std::string& NossoNumero,
                                                const std::string& Convenio) {
  return FBancoClass->CalculaTamanhoMaximoNossoNumero(Carteira, NossoNumero, Convenio);
}

std::string TVEZuBanco::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  return FBancoClass->DescreveMotivoRejeicao(Tipo, CodigoMotivo);
}

std::string TVEZuBanco::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  std::string Codigo = FBancoClass->MontaCodigoBarras(Titulo);
  // The base layout has no bank and builds no real code; a bank's code that
  // is not 44 digits would be read by no one.
  if (Numero() != 0 && (Codigo.size() != 44 || SoDigitos(Codigo) != Codigo))
    throw EVEZuException("O código de barras montado pelo leiaute do banco " + Nome() +
                         " não tem 44 dígitos: confira a carteira, a agência, a conta e o "
                         "nosso número do título.");
  return Codigo;
}

std::string TVEZuBanco::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return FBancoClass->PegaNossoNumeroImpresso(Titulo);
}

std::string TVEZuBanco::MontaLinhaDigitavel(const std::string& CodigoBarras,
                                            const TVEZuTitulo& Titulo) {
  return FBancoClass->MontaLinhaDigitavel(CodigoBarras, Titulo);
}

std::string TVEZuBanco::PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) {
  return FBancoClass->PegaAgenciaContaImpressa(Titulo);
}

std::string TVEZuBanco::PegaCarteiraImpressa(const TVEZuTitulo& Titulo) {
  return FBancoClass->PegaCarteiraImpressa(Titulo);
}

std::string TVEZuBanco::DescreveInstrucaoComplementar(uint8_t Tipo) {
  return FBancoClass->DescreveInstrucaoComplementar(Tipo);
}

std::string TVEZuBanco::PegaCodigoInstrucaoComplementar(uint8_t Tipo) {
  return FBancoClass->PegaCodigoInstrucaoComplementar(Tipo);
}
