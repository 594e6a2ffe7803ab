#pragma once
// The bank layout: what one bank does its own way when a title becomes a
// boleto (check digits, free field, printed fields, file codes). Each bank
// is a row of LayoutBanco (banks/, one file per bank) read by the base class
// TVEZuBancoClass; a bank that differs beyond the row's hooks derives from
// TVEZuBancoClass, overrides only what differs, and names its class in the
// row's Cria.
#include <memory>
#include <string>
#include <vector>

#include "boleto/Enumerados.h"
#include "boleto/TipoOcorrencia.h"
#include "fiscal/core/CalcDigito.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

class TVEZuBanco;
class TVEZuBancoClass;
class TVEZuBoleto;
class TVEZuCedente;
class TVEZuTitulo;

struct LayoutBanco {
  int Numero = 0;  // written with 3 digits
  int Digito = 0;  // above 9 prints as "X"
  const char* Nome = "Não definido";
  int NumeroCorrespondente = 0;  // bank of a correspondent arrangement
  int TamanhoAgencia = 4;
  int TamanhoCarteira = 0;
  int TamanhoConta = 10;
  int TamanhoMaximoNossoNum = 10;
  int TamanhoNumeroDocumento = 15;  // in CNAB 240 returns
  const char* CodigosMoraAceitos = "12";
  const char* CodigosGeracaoAceitos = "0123456789";
  int LayoutVersaoArquivo = 0, LayoutVersaoLote = 0;  // CNAB 240 headers
  int CasasDecimaisMoraJuros = 2;
  // Weights of the nosso-número check digit; 0 keeps the calculator's own.
  int ModuloMultiplicadorInicial = 0, ModuloMultiplicadorFinal = 0, ModuloMultiplicadorAtual = 0;
  const char* IdentificacaoSistema = "";  // in the CNAB 400 header
  const char* DensidadeGravacao = "";     // in CNAB 240 headers
  // A bank whose layout is not written yet: it has its identity only and
  // refuses to build barcodes and remittances, which its bank would reject.
  bool Pendente = false;

  // The 25-digit free field of the barcode; none gives the base's empty field.
  std::string (*MontaCampoLivre)(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) = nullptr;
  // The class of a layout that overrides operations; none gives the base class.
  std::unique_ptr<TVEZuBancoClass> (*Cria)(TVEZuBanco& Banco, const LayoutBanco& Layout) = nullptr;
};

// The Cria of a row whose bank has its own class.
template <class TLayout>
std::unique_ptr<TVEZuBancoClass> CriaLayout(TVEZuBanco& Banco, const LayoutBanco& Layout) {
  return std::make_unique<TLayout>(Banco, Layout);
}

// The layout object of a row: its own class, or the base class.
std::unique_ptr<TVEZuBancoClass> CriaLayoutBanco(TVEZuBanco& Banco, const LayoutBanco& Layout);

struct TNossoNumeroRemessa {
  std::string NossoNumero, Digito;
};

class TVEZuBancoClass {
public:
  TVEZuBancoClass(TVEZuBanco& Banco, const LayoutBanco& Layout);
  virtual ~TVEZuBancoClass() = default;
  TVEZuBancoClass(const TVEZuBancoClass&) = delete;
  TVEZuBancoClass& operator=(const TVEZuBancoClass&) = delete;

  TVEZuBanco& VEZuBanco;

  int Digito;
  std::string Nome;
  int Numero;
  TVEZuCalcDigito VEZuCalcDigito;  // keeps the settings of its last computation
  int TamanhoAgencia, TamanhoCarteira, TamanhoConta, TamanhoMaximoNossoNum;
  int TamanhoNumeroDocumento;
  std::vector<std::string> OrientacoesBanco;  // printed on the boleto
  std::string CodigosMoraAceitos, CodigosGeracaoAceitos;
  int NumeroCorrespondente;
  int LayoutVersaoArquivo, LayoutVersaoLote;
  int CasasDecimaisMoraJuros;
  int ModuloMultiplicadorInicial, ModuloMultiplicadorFinal, ModuloMultiplicadorAtual;
  std::string IdentificacaoSistema, DensidadeGravacao;
  // Remittance counters of a CNAB 240 batch.
  int QtdRegistrosLote = 0, QtdTitulosLote = 0;
  Currency ValorTotalTitulos;

  virtual std::string PegaLocalPagamento();
  // The 4-digit due-date factor: days from 3 July 2000, modulo 9000, plus
  // 1000 ("9999" on 21 February 2025, "1000" again the next day); "0000"
  // for no date and for dates from 1000 days before 3 July 2000 back.
  virtual std::string CalculaFatorVencimento(TDateTime Data);
  // The general digit (modulo 11) of the 43 other digits; 0 is written "1".
  virtual std::string CalculaDigitoCodigoBarras(const std::string& Codigo);
  virtual std::string FormataValorMoraJuros(const TVEZuTitulo& Titulo, int Largura);
  virtual std::string MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo);
  virtual std::string PegaDigitoNossoNumero();
  virtual std::string MontaCampoLivre(const TVEZuTitulo& Titulo);
  virtual TNossoNumeroRemessa PegaNossoNumeroRemessa(const TVEZuTitulo& Titulo);
  virtual std::string PegaCodigoEspecieDoc(const TVEZuTitulo& Titulo);
  virtual std::string PegaTipoInscricaoSacado(const TVEZuTitulo& Titulo);
  virtual std::string PegaTipoInscricaoAvalista(const TVEZuTitulo& Titulo);
  virtual std::string PegaCodigoEmissaoBoleto(const TVEZuTitulo& Titulo);
  // The 4-character instruction field of a CNAB 400 detail.
  virtual std::string MontaInstrucoes400(const TVEZuTitulo& Titulo);
  virtual std::string PegaCodigoCaracteristicaTitulo(const TVEZuTitulo& Titulo);
  virtual std::string PegaCodigoProtestoNegativacao(const TVEZuTitulo& Titulo);
  virtual std::string PegaCodigoTipoDiasProtesto(const TVEZuTitulo& Titulo);
  virtual std::string PegaAceiteAN(const TVEZuTitulo& Titulo);
  virtual std::string PegaCodigoMora(const TVEZuTitulo& Titulo);
  // Dates in a mask such as "ddmmyy"; zeros of the mask's length when not due.
  virtual std::string FormataDataMora(const TVEZuTitulo& Titulo, const std::string& Mascara);
  virtual std::string PegaCodigoDesconto(const TVEZuTitulo& Titulo);
  virtual std::string FormataDataDesconto(const TVEZuTitulo& Titulo, const std::string& Mascara);
  virtual std::string PegaCodigoMulta(const TVEZuTitulo& Titulo);
  virtual std::string FormataDataMulta(const TVEZuTitulo& Titulo, const std::string& Mascara);
  virtual std::string PegaTipoInscricaoCedente();
  virtual std::string PegaCodigoResponsavelEmissao();
  virtual std::string FormataConvenio(int Largura);
  virtual std::string FormataDigitoAgencia();
  virtual std::string FormataDigitoConta();
  virtual std::string FormataDigitoAgenciaConta();
  virtual std::string MontaFinalCabecalho240();
  virtual std::string PegaCodigoCedenteCabecalho240();
  virtual std::string PegaCodigoDocumentoCedente();
  virtual std::string PegaAceiteSN(const TVEZuTitulo& Titulo);
  // Raise EVEZuException when the beneficiary's field is empty.
  virtual void ValidaAgencia();
  virtual void ValidaDigitoAgencia();
  virtual void ValidaConta();
  virtual void ValidaDigitoConta();
  virtual void ValidaNomeCedente();
  virtual std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo);
  virtual int CalculaTamanhoMaximoNossoNumero(const std::string& Carteira,
                                              const std::string& NossoNumero,
                                              const std::string& Convenio);
  virtual std::string PegaCodigoTipoDesconto(TVEZuTipoDesconto Tipo);
  virtual std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo);
  virtual std::string DescreveInstrucaoComplementar(uint8_t Tipo);
  virtual std::string PegaCodigoInstrucaoComplementar(uint8_t Tipo);
  virtual std::string ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo);
  // The 44-digit barcode: bank, currency "9", general digit, due factor,
  // value in cents (10 digits) and the free field.
  virtual std::string MontaCodigoBarras(const TVEZuTitulo& Titulo);
  virtual std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo);
  // The 47-digit typeable line of a barcode, in the form
  // 99999.99999 99999.999999 99999.999999 9 99999999999999.
  virtual std::string MontaLinhaDigitavel(const std::string& CodigoBarras,
                                          const TVEZuTitulo& Titulo);
  virtual std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo);
  virtual std::string PegaCarteiraImpressa(const TVEZuTitulo& Titulo);
  virtual Currency CalculaValorMoraJuros(const TVEZuTitulo& Titulo);
  virtual double CalculaValorMulta(const TVEZuTitulo& Titulo);

protected:
  TVEZuBoleto& Boleto() const;
  TVEZuCedente& Cedente() const;
  // Raises EVEZuException for a bank whose layout is not written yet.
  void ConfereLayoutDisponivel() const;

private:
  bool FPendente;
  std::string (*FMontaCampoLivre)(TVEZuBancoClass&, const TVEZuTitulo&);
};
