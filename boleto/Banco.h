#pragma once
// The bank selector of the boleto component: owns the layout of the chosen
// TipoCobranca, shows its identity and settings, and hands the printout and
// the callers' requests to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boleto/BancoClass.h"
#include "boleto/Enumerados.h"
#include "boleto/SeletorBanco.h"

class TVEZuBanco final : public TSeletorBanco {
public:
  explicit TVEZuBanco(TComponenteBoleto& Boleto);  // the base layout, cobNenhum
  ~TVEZuBanco();

  TVEZuBancoClass& BancoClass() const { return *FBancoClass; }

  // The layout's identity.
  int Numero() const { return FBancoClass->Numero; }
  int Digito() const { return FBancoClass->Digito; }
  const std::string& Nome() const { return FBancoClass->Nome; }
  int NumeroCorrespondente() const { return FBancoClass->NumeroCorrespondente; }

  // A new kind replaces the layout object: whatever was written into the old
  // one (below) gives way to the new layout's values. A payment place still
  // holding the old layout's default text is cleared for the new default.
  void AtribuiTipoCobranca(TVEZuTipoCobranca Valor);

  // Settings read from and written into the current layout object.
  int TamanhoMaximoNossoNum() const { return FBancoClass->TamanhoMaximoNossoNum; }
  void AtribuiTamanhoMaximoNossoNum(int Valor) { FBancoClass->TamanhoMaximoNossoNum = Valor; }
  const std::vector<std::string>& OrientacoesBanco() const { return FBancoClass->OrientacoesBanco; }
  void AtribuiOrientacoesBanco(const std::vector<std::string>& Linhas) {
    FBancoClass->OrientacoesBanco = Linhas;
  }
  int LayoutVersaoArquivo() const { return FBancoClass->LayoutVersaoArquivo; }
  void AtribuiLayoutVersaoArquivo(int Valor) { FBancoClass->LayoutVersaoArquivo = Valor; }
  int LayoutVersaoLote() const { return FBancoClass->LayoutVersaoLote; }
  void AtribuiLayoutVersaoLote(int Valor) { FBancoClass->LayoutVersaoLote = Valor; }
  int CasasDecimaisMoraJuros() const { return FBancoClass->CasasDecimaisMoraJuros; }
  void AtribuiCasasDecimaisMoraJuros(int Valor) { FBancoClass->CasasDecimaisMoraJuros = Valor; }
  const std::string& DensidadeGravacao() const { return FBancoClass->DensidadeGravacao; }
  void AtribuiDensidadeGravacao(const std::string& Valor) {
    FBancoClass->DensidadeGravacao = Valor;
  }

  // The layout's default text until one is set.
  const std::string& PegaLocalPagamento() override;
  void AtribuiLocalPagamento(const std::string& Valor);  // trailing blanks cut

  std::string CIP;  // printed in the CIP box of some layouts

  int PegaTamanhoAgencia() const override { return FBancoClass->TamanhoAgencia; }
  int PegaTamanhoCarteira() const override { return FBancoClass->TamanhoCarteira; }
  int PegaTamanhoConta() const override { return FBancoClass->TamanhoConta; }
  const std::string& PegaCodigosMoraAceitos() const override { return FBancoClass->CodigosMoraAceitos; }

  // The current layout's operations. A bank's barcode that is not 44 digits
  // raises EVEZuException.
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo);
  int CalculaTamanhoMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                      const std::string& Convenio) override;
  std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo);
  std::string MontaCodigoBarras(const TVEZuTitulo& Titulo);
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo);
  std::string MontaLinhaDigitavel(const std::string& CodigoBarras, const TVEZuTitulo& Titulo);
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo);
  std::string PegaCarteiraImpressa(const TVEZuTitulo& Titulo);
  std::string DescreveInstrucaoComplementar(uint8_t Tipo);
  std::string PegaCodigoInstrucaoComplementar(uint8_t Tipo);

private:
  std::unique_ptr<TVEZuBancoClass> FBancoClass;
  std::string FLocalPagamento;
};

// The layout object of a row: its own class, or the base class.
std::unique_ptr<TVEZuBancoClass> CriaLayoutBanco(TVEZuBanco& Banco, const LayoutBanco& Layout);
