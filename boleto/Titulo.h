#pragma once
// One title of the boleto component (one boleto) with its payer, guarantor
// and satellite records. Money is exact Currency; a date of 0 is not set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boleto/Enumerados.h"
#include "boleto/RetornoWS.h"
#include "boleto/TipoOcorrencia.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

class TComponenteBoleto;
class TVEZuTitulo;

struct TVEZuOcorrencia {
  explicit TVEZuOcorrencia(TVEZuTitulo& Dono) : Titulo(Dono) {}
  TVEZuTipoOcorrencia Tipo = toRemessaRegistrar;
  uint8_t InstrucaoComplementar = 0;  // what a change of other data changes, 0 to 6
  TVEZuTitulo& Titulo;
};

struct TVEZuDadosNFe {
  std::string ChaveNFe;  // 44 digits
  TDateTime EmissaoNFe = 0;
  std::string NumNFe;
  Currency ValorNFe;
};
using TVEZuListadeNFes = std::vector<TVEZuDadosNFe>;

class TVEZuBoletoPIXQRCode {
public:
  const std::string& Emv() const { return FEmv; }
  const std::string& Url() const { return FUrl; }
  const std::string& TxId() const { return FTxId; }
  void AtribuiEmv(const std::string& Valor) { FEmv = Valor; }
  void AtribuiUrl(const std::string& Valor) { FUrl = Valor; }
  void AtribuiTxId(const std::string& Valor) { FTxId = Valor; }
  // The title's dynamic PIX code (Emv) from the charge's location and
  // transaction id, with the beneficiary's name, city and postal code; the
  // code keeps "***" as its transaction id. An empty url or txid raises
  // EVEZuException.
  void MontaQrCodeDinamico(const std::string& Url, const std::string& TxId,
                           const TVEZuTitulo& Titulo);

private:
  std::string FEmv, FUrl, FTxId;
};

struct TVEZuSacadoAvalista {
  TVEZuPessoa Pessoa = pFisica;
  std::string NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP;
};

struct TVEZuSacado {
  TVEZuPessoa Pessoa = pFisica;
  std::string NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP;
  std::string Mensagem;  // a short message to the payer
  std::string Email;
  TVEZuSacadoAvalista SacadoAvalista;

  const std::string& PegaNomeAvalista() const { return SacadoAvalista.NomeAvalista; }
  void AtribuiNomeAvalista(const std::string& Valor) { SacadoAvalista.NomeAvalista = Valor; }
};

// The bank and agency where the title was paid, from a return.
struct TVEZuTituloLiquidacao {
  int Banco = 0;  // -1 when the return could not be read
  std::string Agencia;
  std::string Origem, FormaPagamento;
};

class TVEZuTitulo {
public:
  // Takes the payment place of the selected bank and the beneficiary's
  // issuer and characteristic; DataProcessamento is now.
  explicit TVEZuTitulo(TComponenteBoleto& Boleto);
  TVEZuTitulo(const TVEZuTitulo&) = delete;
  TVEZuTitulo& operator=(const TVEZuTitulo&) = delete;

  TComponenteBoleto& VEZuBoleto;

  // Asks memory for what a remittance reads of the titles that follow this
  // one in its component's list, so that a list written in its order need
  // not wait for them: the first part (up to and with Sacado) of the fourth
  // title on, and the texts of the second on, whose part was asked for two
  // titles ago. The first four titles of the list, and a title outside it,
  // ask for their own too.
  void AntecipaLeituraDaRemessa() const;

  // What remittances read of every title comes first, close together, so
  // that writing a title touches few cache lines; what returns, web services
  // and printing fill or read comes after it.
  TVEZuOcorrencia Ocorrencia{*this};
  // A percent of the value, or the fine amount when MultaValorFixo.
  Currency PercentualMulta;
  bool MultaValorFixo = false;
  bool EmissaoPeloBanco = false;
  TVEZuAceite Aceite = acNao;
  TVEZuCodigoProtestoNegativacao CodigoProtestoNegativacao = cpnNenhum;
  TVEZuTipoContagemDias TipoDiasProtesto = tcdCorridos;
  TVEZuTipoContagemDias TipoDiasNegativacao = tcdCorridos;
  TVEZuCodigoDesconto CodigoDesconto = cdSemDesconto;
  TVEZuCodigoMoraJuros CodigoMoraJuros = cjValorDia;
  TVEZuCodigoMulta CodigoMulta = cmValorFixo;
  TVEZuTipoDesconto TipoDesconto = tdNaoConcederDesconto;
  TVEZuTipoDesconto TipoDesconto2 = tdNaoConcederDesconto;
  TVEZuTipoDesconto TipoDesconto3 = tdNaoConcederDesconto;
  TVEZuCaracTitulo CaracTitulo = tcSimples;
  std::string SeuNumero;
  std::string NumeroDocumento;
  std::string EspecieDoc = "DM";
  TDateTime DataDocumento = 0;
  Currency ValorDescontoDiaAntecipacao;

private:
  friend class TListadeBoletos;
  static constexpr size_t ForaDaLista = SIZE_MAX;
  size_t FPosicaoNaLista = ForaDaLista;  // set by TListadeBoletos::Adiciona
  TDateTime FVencimento = 0;
  Currency FValorDocumento;
  std::string FNossoNumero;
  std::string FCarteira;
  std::string FCodigoMora;

  void AntecipaParteDaRemessa() const;
  void AntecipaTextosDaRemessa() const;

public:
  std::string Instrucao1, Instrucao2, Instrucao3;  // two-character instruction codes
  // Kept consistent with Vencimento by AtribuiVencimento.
  TDateTime DataProtesto = 0;
  int DiasDeProtesto = 0;
  int DiasDeNegativacao = 0;
  TDateTime DataNegativacao = 0;
  TDateTime DataBaixa = 0;
  TDateTime DataLimitePagto = 0;
  TDateTime DataAbatimento = 0;
  TDateTime DataDesconto = 0, DataDesconto2 = 0, DataDesconto3 = 0;
  TDateTime DataMoraJuros = 0, DataMulta = 0;
  Currency ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorDesconto2, ValorDesconto3;
  // An amount per day, or a percent when CodigoMoraJuros is a rate.
  Currency ValorMoraJuros;
  Currency ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
  std::vector<std::string> Mensagem;
  std::vector<std::string> MensagemComplementar;  // a second message, preferred where a layout reads it
  TVEZuListadeNFes ListaDadosNFe;
  TVEZuSacado Sacado;
  int Parcela = 0, TotalParcelas = 0;
  std::string CodigoGeracao = "2";
  TVEZuTipoPagamento TipoPagamento = tpagAceitaQualquerValor;
  int QtdePagamentoParcial = 0;
  Currency ValorMinPagamento, ValorMaxPagamento, PercentualMinPagamento, PercentualMaxPagamento;

  std::string LocalPagamento;
  TVEZuTipoImpressao TipoImpressao = tiNormal;
  TDateTime DataProcessamento;
  std::string NossoNumeroCorrespondente;
  std::string UsoBanco;
  std::string EspecieMod;  // the currency box; blank prints "R$"
  std::vector<std::string> Informativo;
  std::vector<std::string> Detalhamento;
  bool Verso = false;
  std::string ArquivoLogoEmpresa;
  std::string Competencia;
  TVEZuTituloLiquidacao Liquidacao;
  std::vector<std::string> MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;
  TDateTime DataOcorrencia = 0, DataCredito = 0;
  Currency ValorRecebido, ValorPago;
  std::string CodigoOcorrenciaBanco, DescricaoOcorrenciaBanco;
  // How a liquidated title was paid, from a return.
  std::string CodigoLiquidacao, DescricaoLiquidacao;
  // The liquidation motive of a return and its text.
  std::string MotivoLiquidacao, DescricaoMotivoLiquidacao;
  TVEZuBoletoRetornoWS RetornoWeb;  // the last web-service answer for this title

  TDateTime Vencimento() const { return FVencimento; }
  // A new due date recomputes the protest and negativation dates or days.
  void AtribuiVencimento(TDateTime Data);

  const std::string& NossoNumero() const { return FNossoNumero; }
  // Keeps the digits and pads them with zeros to the layout's maximum length;
  // more digits than that raise EVEZuException and keep the old value.
  void AtribuiNossoNumero(const std::string& Valor);

  const std::string& Carteira() const { return FCarteira; }
  // A number above 0 is written with zeros to the layout's carteira length.
  void AtribuiCarteira(const std::string& Valor);

  Currency ValorDocumento() const { return FValorDocumento; }
  void AtribuiValorDocumento(Currency Valor);  // rounded to 2 decimals (ABNT)

  const std::string& CodigoMora() const { return FCodigoMora; }
  // Only a code the layout accepts; another raises EVEZuException.
  void AtribuiCodigoMora(const std::string& Valor);

  // The title's PIX data, taken from the web-service answer when it has none.
  TVEZuBoletoPIXQRCode& PegaQrCodePix();

private:
  TVEZuBoletoPIXQRCode FQrCode;
};

// The titles of a component, which owns them.
class TListadeBoletos {
public:
  TVEZuTitulo& Adiciona(std::unique_ptr<TVEZuTitulo> Titulo);
  // Raises std::out_of_range for an index outside the list.
  TVEZuTitulo& PegaTitulo(size_t Indice) const { return *FTitulos.at(Indice); }
  size_t Quantidade() const { return FTitulos.size(); }
  void Limpa() { FTitulos.clear(); }

private:
  std::vector<std::unique_ptr<TVEZuTitulo>> FTitulos;
};
