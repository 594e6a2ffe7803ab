// The remittance half of the bank layout: the base CNAB 400 and CNAB 240
// headers and trailers, the message record and the file name.
#include "boleto/BancoClass.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "fiscal/core/Formatacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

bool CnpjComLetras(std::string_view Documento) {
  const std::string Caracteres = CaracteresCnpj(Documento);
  return !Caracteres.empty() && !VerificaSomenteDigitos(Caracteres);
}

}  // namespace

void TVEZuBancoClass::RecusaCnpjComLetras() const {
  const auto Recusa = [this](std::string_view Documento, const std::string& DeQuem) {
    throw EVEZuException("O arquivo de remessa do banco " + Nome +
                         " só aceita CNPJ numérico: o CNPJ " + FormataCnpjOuCpf(Documento) + " " +
                         DeQuem + " tem letras.");
  };
  if (CnpjComLetras(Cedente().CNPJCPF())) Recusa(Cedente().CNPJCPF(), "do beneficiário");
  const TListadeBoletos& Lista = Boleto().ListadeBoletos;
  for (size_t Indice = 0; Indice < Lista.Quantidade(); ++Indice) {
    const TVEZuTitulo& Titulo = Lista.PegaTitulo(Indice);
    const std::string DoTitulo =
        "do título " + Titulo.NumeroDocumento + " (nosso número " + Titulo.NossoNumero() + ")";
    if (CnpjComLetras(Titulo.Sacado.CNPJCPF)) Recusa(Titulo.Sacado.CNPJCPF, "do pagador " + DoTitulo);
    const std::string& Avalista = Titulo.Sacado.SacadoAvalista.CNPJCPF;
    if (CnpjComLetras(Avalista)) Recusa(Avalista, "do sacador avalista " + DoTitulo);
  }
}

void TVEZuBancoClass::MontaCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) {
  RecusaCnpjComLetras();
  EscreveCabecalhoRemessa400(NumeroRemessa, Remessa);
}

std::string TVEZuBancoClass::MontaCabecalhoRemessa240(int NumeroRemessa) {
  RecusaCnpjComLetras();
  return EscreveCabecalhoRemessa240(NumeroRemessa);
}

std::string TVEZuBancoClass::MontaRegistroMensagem400(const TVEZuTitulo& Titulo, int Sequencia) {
  const std::vector<std::string>& Mensagem = Titulo.Mensagem;
  if (Mensagem.size() < 2) return {};
  const TVEZuCedente& C = Cedente();
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  std::string Registro;
  Registro.reserve(404);
  Registro += '2';
  for (size_t Indice = 1; Indice <= 4; ++Indice)
    AcrescentaDireita(Registro, Indice < Mensagem.size() ? RetiraAcentos(Mensagem[Indice]) : "",
                      80);
  // Two discounts, date and amount, left empty.
  Registro.append(38, '0');
  Registro.append(7, ' ');
  AcrescentaZeros(Registro, NumeroOuZero(Titulo.Carteira()), 3);
  AcrescentaZeros(Registro, NumeroDosDigitos(C.Agencia()), 5);
  AcrescentaZeros(Registro, NumeroDosDigitos(C.Conta()), 7);
  AcrescentaDireita(Registro, C.ContaDigito, 1);
  AcrescentaEsquerda(Registro, Nosso.NossoNumero + Nosso.Digito, 12);
  AcrescentaZeros(Registro, Sequencia + 1, 6);
  return Registro;
}

std::string TVEZuBancoClass::MontaLinhaCabecalho400(int NumeroRemessa,
                                                    const std::string& CodigoBanco,
                                                    const std::string& NomeBanco, TDateTime Data) {
  const TVEZuCedente& C = Cedente();
  return Utf8::Maiusculas("01REMESSA01" + PreencheDireita("COBRANCA", 15) +
                          PreencheEsquerda(C.CodigoCedente, 20) + PreencheDireita(C.Nome, 30) +
                          PreencheEsquerda(CodigoBanco, 3) + PreencheDireita(NomeBanco, 15) +
                          FormatDateTime("ddmmyy", Data) + Brancos(7) +
                          PreencheEsquerda(IdentificacaoSistema, 3, U' ') +
                          ZerosEsquerda(NumeroRemessa, 7) + Brancos(277) + "000001");
}

void TVEZuBancoClass::EscreveCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) {
  const TComponenteBoleto& B = Boleto();
  const TDateTime Data = B.DataArquivo > 0 ? B.DataArquivo : B.Relogio();
  Remessa.push_back(MontaLinhaCabecalho400(NumeroRemessa, ZerosEsquerda(Numero, 3), Nome, Data));
}

void TVEZuBancoClass::MontaDetalheRemessa400(const TVEZuTitulo&, TVEZuRemessa) {
  throw EVEZuException("Não implementado CNAB400");
}

void TVEZuBancoClass::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.push_back(MontaRegistroCnab(400, {
      {1, 1, Alfa, "9"},
      {2, 393, Alfa},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

std::string TVEZuBancoClass::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  TVEZuCedente& C = Cedente();
  const size_t TamanhoDigitoConta = Utf8::Tamanho(C.ContaDigito);
  if (TamanhoDigitoConta > 1 && Utf8::Apara(C.DigitoVerificadorAgenciaConta).empty())
    C.DigitoVerificadorAgenciaConta = Utf8::Copia(C.ContaDigito, TamanhoDigitoConta - 1);

  const std::string CodigoCedente = Utf8::Apara(PegaCodigoCedenteCabecalho240());
  const std::string BlocoConta =
      CodigoCedente.empty()
          ? PreencheEsquerda(C.Conta(), 12) + FormataDigitoConta() + FormataDigitoAgenciaConta()
          : PreencheEsquerda(CodigoCedente, 14);
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const TDateTime Agora = Boleto().Relogio();

  const std::string Arquivo = Banco + "0000" + "0" + Brancos(9) + PegaTipoInscricaoCedente() +
                              PreencheEsquerda(Documento, 14) + FormataConvenio(20) +
                              PreencheEsquerda(SoDigitos(C.Agencia()), 5) + FormataDigitoAgencia() +
                              BlocoConta + PreencheDireita(C.Nome, 30) + PreencheDireita(Nome, 30) +
                              Brancos(10) + "1" + FormatDateTime("ddmmyyyy", Agora) +
                              FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) +
                              ZerosEsquerda(LayoutVersaoArquivo, 3) +
                              PreencheEsquerda(DensidadeGravacao, 5) + MontaFinalCabecalho240();
  const std::string Lote =
      Banco + "0001" + "1" + "R" + "01" + Brancos(2) + ZerosEsquerda(LayoutVersaoLote, 3) + " " +
      PegaTipoInscricaoCedente() + PreencheEsquerda(Documento, 15) + FormataConvenio(20) +
      PreencheEsquerda(C.Agencia(), 5) + FormataDigitoAgencia() + BlocoConta +
      PreencheDireita(C.Nome, 30) + Brancos(40) + Brancos(40) + ZerosEsquerda(NumeroRemessa, 8) +
      FormatDateTime("ddmmyyyy", Agora) + Zeros(8) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoClass::MontaDetalheRemessa240(const TVEZuTitulo&) {
  throw EVEZuException("Não implementado CNAB240");
}

std::string TVEZuBancoClass::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  // The counters start again for the next remittance, whatever happens here.
  struct TZeraContadores {
    TVEZuBancoClass& Banco;
    ~TZeraContadores() {
      Banco.QtdRegistrosLote = 0;
      Banco.QtdTitulosLote = 0;
      Banco.ValorTotalTitulos = Currency();
    }
  } ZeraContadores{*this};

  // Untouched counters: three segments per title, after the headers' entry.
  if (QtdRegistrosLote == 0)
    QtdRegistrosLote = std::max(0, 3 * static_cast<int>(Remessa.size()) - 3);
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Lote =
      Banco + "0001" + "5" + Brancos(9) + ZerosEsquerda(QtdRegistrosLote + 2, 6) +
      ZerosEsquerda(QtdTitulosLote, 6) + ValorEmCentavos(ValorTotalTitulos, 17) + Zeros(6) +
      Zeros(17) + Zeros(6) + Zeros(17) + Zeros(6) + Zeros(17) + Brancos(8) + Brancos(117);
  const std::string Arquivo = Banco + "9999" + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(QtdRegistrosLote + 4, 6) + "000000" + Brancos(205);
  return Lote + "\r\n" + Arquivo;
}

std::string TVEZuBancoClass::MontaNomeArquivoRemessa() {
  const TComponenteBoleto& B = Boleto();
  const std::filesystem::path Pasta(B.DirArqRemessa);
  if (!B.NomeArqRemessa.empty()) {
    const std::filesystem::path Caminho = Pasta / B.NomeArqRemessa;
    if (Existe(Caminho))
      throw EVEZuException("O arquivo de remessa já existe: " + Caminho.string());
    return Caminho.string();
  }
  const std::string Inicio = "cb" + FormatDateTime("ddmm", B.Relogio());
  for (int Contador = 1; Contador <= 99; ++Contador) {
    const std::filesystem::path Caminho = Pasta / (Inicio + ZerosEsquerda(Contador, 2) + ".rem");
    if (!Existe(Caminho)) return Caminho.string();
  }
  throw EVEZuException("Os 99 arquivos de remessa do dia (" + Inicio + "01.rem a " + Inicio +
                       "99.rem) já existem na pasta " + B.DirArqRemessa + ".");
}
