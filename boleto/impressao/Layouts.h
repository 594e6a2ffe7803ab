#pragma once
// The reports of the boleto form, one file each, and the compensation part
// (ficha de compensação) that most of them share.
#include <initializer_list>
#include <string>

#include "platform/report/Relatorio.h"

class TVEZuBoletoFCFortesFr;
class TVEZuTitulo;

namespace Boletos {

void MontaLayoutBoleto(TVEZuBoletoFCFortesFr& Fr);
void MontaBoletoCarne(TVEZuBoletoFCFortesFr& Fr);
void MontaBoletoReciboTopo(TVEZuBoletoFCFortesFr& Fr);
void MontaLayoutFaturaDetal(TVEZuBoletoFCFortesFr& Fr);
void MontaLayoutTermica(TVEZuBoletoFCFortesFr& Fr);
void MontaLayoutServicos(TVEZuBoletoFCFortesFr& Fr);
void MontaLayoutCarneA5(TVEZuBoletoFCFortesFr& Fr);

// Control names of one compensation part; null: the box has no value
// control of its own.
struct TNomesFicha {
  const char* ImgBanco = nullptr;
  const char* NumeroBanco = nullptr;
  const char* LinhaDigitavel = nullptr;  // null: Cabecalho is written instead
  const char* LocalPagamento = nullptr;
  const char* Vencimento = nullptr;
  const char* NomeCedente = nullptr;
  const char* EndCedente = nullptr;
  const char* CodigoCedente = nullptr;
  const char* DataDocumento = nullptr;
  const char* NumeroDocumento = nullptr;
  const char* EspecieDoc = nullptr;
  const char* Aceite = nullptr;
  const char* DataProcessamento = nullptr;
  const char* NossoNumero = nullptr;
  const char* UsoBanco = nullptr;
  const char* NumeroCIP = nullptr;  // "1" to "4": rlCIPn, lblCIPn, txtCIPn
  const char* CIPSempre = nullptr;  // a CIP value control always shown
  const char* Carteira = nullptr;
  const char* Especie = nullptr;
  const char* Quantidade = nullptr;
  const char* ValorMoeda = nullptr;
  const char* ValorDocumento = nullptr;
  const char* Instrucoes = nullptr;
  const char* QrCode = nullptr;
  const char* Desconto = nullptr;
  const char* MoraMulta = nullptr;
  const char* OutrosAcrescimos = nullptr;
  const char* ValorCobrado = nullptr;
  const char* NomeSacado = nullptr;
  const char* EndSacado = nullptr;
  const char* CidadeSacado = nullptr;
  const char* CpfCnpj = nullptr;
  const char* SacadorAval = nullptr;
  const char* EndSacadorAval = nullptr;
  const char* CodigoBaixa = nullptr;
  const char* Referencia = nullptr;
  const char* CodigoBarras = nullptr;
  // Captions and the names of the caption controls the caller may rename.
  const char* Cabecalho = "";
  const char* TituloCodigoCedente = "Agência / Código Beneficiário";
  const char* TituloInstrucoes = "Instruções (Texto de responsabilidade do beneficiário.)";
  const char* TituloAutenticacao = "Autenticação Mecânica - Ficha de Compensação";
  const char* NomeTituloEspecie = "";
  const char* NomeTituloQuantidade = "";
  const char* NomeTituloInstrucoes = "";
  const char* NomeTituloDesconto = "";
  const char* NomeTituloOutras = "";
  const char* NomeTituloAutenticacao = "";
  double LadoQrCode = 90;
  bool EspecieFixa = false;  // "R$" designed under "Espécie"
  bool Compacta = false;     // shorter boxes, for the roll paper
};

// The part drawn from Y down, L wide from X; answers its height.
double MontaFicha(Rel::TContainer& Banda, double X, double Y, double L, const TNomesFicha& Nomes);

// What a band writes into its compensation part: the standard rules, which
// a band changes where its own differ.
struct TValoresFicha {
  std::string LocalPagamento, Vencimento, EndCedente, Carteira, DataProcessamento, Aceite;
  std::string ValorDocumento, Instrucoes, EndSacado, CidadeSacado, SacadorAval, EndSacadorAval;
  std::string Pix;
  bool MargemBarras = false;  // the barcode's left margin of 5 mm
};

TValoresFicha ValoresPadrao(TVEZuBoletoFCFortesFr& Fr, TVEZuTitulo& Titulo);
void PreencheFicha(TVEZuBoletoFCFortesFr& Fr, const TVEZuTitulo& Titulo, const TNomesFicha& Nomes,
                   const TValoresFicha& Valores);

// The title of the record being printed (IndiceAtual follows the record).
TVEZuTitulo& TituloAtual(TVEZuBoletoFCFortesFr& Fr, const Rel::TRelatorio& Relatorio);
// The report-start event: credit labels, and the component's margins when
// ComMargens.
void InicioRelatorio(TVEZuBoletoFCFortesFr& Fr, Rel::TRelatorio& Relatorio,
                     std::initializer_list<const char*> Creditos, bool ComMargens = true);
// The nine "[   ] ..." reasons of a delivery receipt, in three columns.
void MotivosNaoEntrega(Rel::TContainer& Banda, double X, double Y, double L, const char* Titulo);

Rel::TBanda& Detalhe(Rel::TRelatorio& Relatorio, const std::string& Nome, double Altura);

}  // namespace Boletos
