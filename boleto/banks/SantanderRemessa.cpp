// Santander CNAB 400 and CNAB 240 remittance records.
#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Santander.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// A date written from 2000 on; zeros before.
std::string Data6Desde2000(TDateTime Data) {
  return Data < EncodeDate(2000, 1, 1) ? "000000" : Data6(Data);
}

std::string UltimoCaractere(const std::string& Texto) {
  const size_t Tamanho = Utf8::Tamanho(Texto);
  return Tamanho == 0 ? std::string() : Utf8::Copia(Texto, Tamanho - 1, 1);
}

std::string UltimosDigitos(const std::string& Digitos, size_t Quantidade) {
  return Digitos.size() > Quantidade ? Digitos.substr(Digitos.size() - Quantidade) : Digitos;
}

std::string LinhaDaMensagemSantander(const TVEZuTitulo& Titulo, size_t Indice) {
  return Indice < Titulo.Mensagem.size() ? Titulo.Mensagem[Indice] : std::string();
}

std::string MultaEmCentesimos(double Percentual, int Largura) {
  return ZerosEsquerda(std::llround(Percentual * 100), Largura);
}

}  // namespace

void TVEZuBancoSantander::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  ValorTotalRemessa = Currency();
  const TVEZuCedente& C = Cedente();
  Remessa.AcrescentaMaiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + PreencheEsquerda(C.CodigoTransmissao, 20) +
      PreencheDireita(C.Nome, 30) + ZerosEsquerda(Numero, 3) + PreencheDireita("SANTANDER", 15) +
      Data6(Boleto().Relogio()) + Zeros(16) + Brancos(275) + "000" + "000001");
}

void TVEZuBancoSantander::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const int Carteira = static_cast<int>(NumeroOuZero(PegaCodigoCarteira(Titulo)));
  const std::string AgenciaCobradora =
      Carteira == 5 ? PreencheEsquerda(SoDigitos(C.Agencia()) + C.AgenciaDigito, 5) : "00000";
  const std::string Digito = CalculaDigitoNossoNumero(Titulo);
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  const std::string Especie = PegaCodigoEspecieDoc(Titulo);
  const TInstrucoes Instrucoes = CalculaInstrucoes(Titulo);
  ValorTotalRemessa += Titulo.ValorDocumento();

  const std::string Tipo1 =
      "1" + std::string(C.TipoInscricao == pJuridica ? "02" : "01") +
      PreencheEsquerda(Utf8::Apara(SoDigitos(C.CNPJCPF())), 14) +
      PreencheDireita(Utf8::Apara(C.CodigoTransmissao), 20, U'0') +
      PreencheDireita(Titulo.SeuNumero, 25) +
      PreencheEsquerda(UltimosDigitos(Titulo.NossoNumero(), 7), 7) + Digito +
      Data6Desde2000(Titulo.DataAbatimento) + " " + (Titulo.PercentualMulta > 0 ? "4" : "0") +
      MultaEmCentesimos(Titulo.PercentualMulta, 4) + "00" + Zeros(13) + Brancos(4) +
      (Titulo.DataMulta > 0 ? Data6(Titulo.DataMulta) : "000000") + std::to_string(Carteira) +
      Comando + PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "033" + AgenciaCobradora +
      PreencheEsquerda(Especie, 2, U' ') + "N" + Data6(Titulo.DataProcessamento) +
      PreencheEsquerda(Instrucoes.Instrucao1, 2) + PreencheEsquerda(Instrucoes.Instrucao2, 2) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) + Data6Desde2000(Titulo.DataDesconto) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + PegaTipoInscricaoSacado(Titulo) +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero, 40) +
      PreencheDireita(Sacado.Bairro, 12) + PreencheDireita(SoDigitos(Sacado.CEP), 8) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) +
      PreencheDireita(Sacado.SacadoAvalista.NomeAvalista, 30) + " I" +
      PreencheEsquerda(UltimoCaractere(C.Conta()), 1, U' ') +
      PreencheEsquerda(C.ContaDigito, 1, U' ') + Brancos(6) + Instrucoes.Campo + " " +
      Sequencia(Remessa);
  Remessa.AcrescentaMaiusculas(Tipo1);

  const std::string Tipo2 =
      "2" + Brancos(16) + PreencheEsquerda(C.CodigoTransmissao, 20) + Brancos(10) + "01" +
      PreencheDireita(RetiraAcentos(LinhaDaMensagemSantander(Titulo, 0)), 50) + "02" +
      PreencheDireita(RetiraAcentos(LinhaDaMensagemSantander(Titulo, 1)), 50) + "02" +
      PreencheDireita(RetiraAcentos(LinhaDaMensagemSantander(Titulo, 2)), 50) + Brancos(179) + "I" +
      PreencheEsquerda(UltimoCaractere(C.Conta()), 1) + PreencheEsquerda(C.ContaDigito, 1) +
      Brancos(9) + Sequencia(Remessa);
  Remessa.AcrescentaMaiusculas(Tipo2);
}

void TVEZuBancoSantander::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  if (Remessa.empty())
    throw EVEZuException("Remessa sem registros: o rodapé vem depois do cabeçalho e dos títulos.");
  const std::string& Ultimo = Remessa.back();
  const auto Registros = InteiroDoTexto(Utf8::Copia(Ultimo, 394, 6));
  if (!Registros)
    throw EVEZuException("O último registro da remessa não termina com a sua sequência.");
  Remessa.AcrescentaMaiusculas("9" + ZerosEsquerda(*Registros + 1, 6) +
                               ValorEmCentavos(ValorTotalRemessa, 13) + Zeros(374) +
                               Sequencia(Remessa));
}

std::string TVEZuBancoSantander::PegaCodigoFormaCadastramento(const TVEZuTitulo&) {
  return Cedente().TipoCarteira == tctRegistrada ? "1" : "2";
}

std::string TVEZuBancoSantander::PegaCodigoTipoDocumento(const TVEZuTitulo&) {
  return Cedente().TipoDocumento == 2 ? "2" : "1";
}

std::string TVEZuBancoSantander::MontaMensagemSegmentoR(const TVEZuTitulo& Titulo) {
  if (Titulo.Mensagem.empty()) return Brancos(80);
  return PreencheDireita(Titulo.Mensagem[0], 40) +
         PreencheDireita(LinhaDaMensagemSantander(Titulo, 1), 40);
}

std::string TVEZuBancoSantander::MontaMensagemSegmentoS(const TVEZuTitulo& Titulo) {
  std::string Texto;
  for (size_t Indice = 2; Indice < 7 && Indice < Titulo.Mensagem.size(); ++Indice)
    Texto += PreencheDireita(Titulo.Mensagem[Indice], 40);
  return PreencheDireita(Texto, 200);
}

namespace {

std::string CodigoChavePix(TVEZuPIXTipoChave Tipo) {
  switch (Tipo) {
    case tchCPF: return "1";
    case tchCNPJ: return "2";
    case tchCelular: return "3";
    case tchEmail: return "4";
    case tchAleatoria: return "5";
    default: return " ";
  }
}

// The nosso número and its digit without zeros on the left (one character
// is kept), zero-filled to 13.
std::string NossoNumeroComDigito(const std::string& NossoNumero, const std::string& Digito) {
  const std::string Texto = NossoNumero + Digito;
  const size_t Inicio = Texto.find_first_not_of('0');
  const std::string SemZeros =
      Inicio == std::string::npos ? Texto.substr(Texto.empty() ? 0 : Texto.size() - 1)
                                  : Texto.substr(Inicio);
  return PreencheEsquerda(SemZeros, 13);
}

}  // namespace

std::string TVEZuBancoSantander::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  QtdRegistrosLote = 0;
  const TVEZuCedente& C = Cedente();
  if (Utf8::Apara(C.CodigoTransmissao).empty())
    throw EVEZuException(
        "Informe o código de transmissão do beneficiário: a remessa CNAB 240 do Santander não é "
        "aceita sem ele.");
  const TDateTime Hoje = Boleto().Relogio();
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Inscricao = PegaTipoInscricaoCedente();
  const std::string Documento = PreencheEsquerda(Utf8::Apara(SoDigitos(C.CNPJCPF())), 15);
  const std::string Transmissao = PreencheEsquerda(C.CodigoTransmissao, 15, U' ');
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(8) + Inscricao + Documento + Transmissao + Brancos(25) +
      PreencheDireita(C.Nome, 30) + PreencheDireita(Nome, 30) + Brancos(10) + "1" + Data8(Hoje) +
      Brancos(6) + ZerosEsquerda(NumeroRemessa, 6) + ZerosEsquerda(LayoutVersaoArquivo, 3) +
      Brancos(74);
  const std::string Lote = Banco + "0001" + "1" + "R" + "01" + Brancos(2) +
                           ZerosEsquerda(LayoutVersaoLote, 3) + " " + Inscricao + Documento +
                           Brancos(20) + Transmissao + Brancos(5) + PreencheDireita(C.Nome, 30) +
                           Brancos(80) + ZerosEsquerda(NumeroRemessa, 8) + Data8(Hoje) +
                           Brancos(41);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoSantander::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  const std::string Agencia = PreencheEsquerda(SoDigitos(C.Agencia()) + C.AgenciaDigito, 5);
  const std::string Conta = PreencheEsquerda(UltimosDigitos(SoDigitos(C.Conta()), 9), 9) +
                            PreencheEsquerda(SoDigitos(C.ContaDigito), 1);
  const std::string Digito = CalculaDigitoNossoNumero(Titulo);
  const std::string Caracteristica = PegaCodigoCaracteristicaTitulo(Titulo);
  const std::string FormaCadastramento = PegaCodigoFormaCadastramento(Titulo);
  const std::string TipoDocumento = PegaCodigoTipoDocumento(Titulo);
  const std::string Especie = PegaCodigoEspecieDoc(Titulo);
  std::string CodigoJuros = PegaCodigoMora(Titulo);
  std::string DataJuros = "00000000";
  if (InteiroArredondado(Titulo.ValorMoraJuros, CasasDecimaisMoraJuros) > 0)
    DataJuros = FormataDataMora(Titulo, "ddmmyyyy");
  else
    CodigoJuros = "3";
  const std::string Juros = CodigoJuros == "2" ? FormataValorMoraJuros(Titulo, 15)
                                               : ValorEmCentavos(Titulo.ValorMoraJuros, 15);
  const std::string Instrucoes = CalculaInstrucoes(Titulo).Campo;
  const std::string DiasBaixa =
      Titulo.DataBaixa > 0 ? ZerosEsquerda(DiasEntre(Titulo.DataBaixa, Titulo.Vencimento()), 2)
                           : "00";
  const std::string TipoSacado = PegaTipoInscricaoSacado(Titulo).substr(1, 1);
  const std::string TipoAvalista = PegaTipoInscricaoAvalista(Titulo);
  const std::string Endereco =
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, 40);

  int Sequencia = QtdRegistrosLote;
  const auto Inicio = [&](const char* Segmento) {
    return ZerosEsquerda(Numero, 3) + "0001" + "3" + ZerosEsquerda(++Sequencia, 5) + Segmento +
           " " + Comando;
  };
  std::string Texto =
      Inicio("P") + Agencia + Conta + Conta + Brancos(2) +
      NossoNumeroComDigito(Titulo.NossoNumero(), Digito) + Caracteristica + FormaCadastramento +
      TipoDocumento + Brancos(2) +
      PreencheDireita(Utf8::Copia(Titulo.NumeroDocumento, 0, 15), 15) +
      Data8(Titulo.Vencimento()) + ValorEmCentavos(Titulo.ValorDocumento(), 15) + "0000" + "0" +
      " " + Especie + (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataProcessamento) +
      CodigoJuros + DataJuros + Juros + PegaCodigoDesconto(Titulo) +
      FormataDataDesconto(Titulo, "ddmmyyyy") + ValorEmCentavos(Titulo.ValorDesconto, 15) +
      ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
      PreencheDireita(Titulo.SeuNumero, 25) + PreencheDireita(Instrucoes, 4) + "0" + DiasBaixa +
      "00" + Brancos(11);
  if (Comando == "01") {
    const std::string Cep = SoDigitos(Sacado.CEP);
    Texto += "\r\n" + Inicio("Q") + TipoSacado +
             PreencheEsquerda(Utf8::Apara(SoDigitos(Sacado.CNPJCPF)), 15) +
             PreencheDireita(Utf8::Apara(Sacado.NomeSacado), 40) + Endereco +
             PreencheDireita(Utf8::Apara(Sacado.Bairro), 15) +
             PreencheEsquerda(Trecho(Cep, 1, 5), 5) + PreencheEsquerda(Trecho(Cep, 6, 3), 3) +
             PreencheDireita(Utf8::Apara(Sacado.Cidade), 15) + PreencheDireita(Sacado.UF, 2) +
             TipoAvalista + PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15) +
             PreencheDireita(Avalista.NomeAvalista, 40) + Zeros(12) + Brancos(19);
    if (Titulo.PercentualMulta > 0) {
      const auto Desconto = [&](TVEZuTipoDesconto Tipo, TDateTime Data, Currency Valor) {
        const bool Tem = Tipo != tdNaoConcederDesconto;
        return PegaCodigoTipoDesconto(Tipo) +
               (Tem && Data > 0 ? PreencheEsquerda(Data8(Data), 8) : "00000000") +
               (Tem && Valor > Currency(0) ? ValorEmCentavos(Valor, 15) : Zeros(15));
      };
      Texto += "\r\n" + Inicio("R") +
               Desconto(Titulo.TipoDesconto2, Titulo.DataDesconto2, Titulo.ValorDesconto2) +
               Desconto(Titulo.TipoDesconto3, Titulo.DataDesconto3, Titulo.ValorDesconto3) +
               (Titulo.MultaValorFixo ? "1" : "2") + Data8(Titulo.DataMulta) +
               MultaEmCentesimos(Titulo.PercentualMulta, 15) + Brancos(10) +
               MontaMensagemSegmentoR(Titulo) + Brancos(61);
    }
    if (C.PIX.TipoChavePIX != tchNenhuma) {
      const std::string TxId = const_cast<TVEZuTitulo&>(Titulo).PegaQrCodePix().TxId();
      Texto += "\r\n" + Inicio("Y") + "03" + Brancos(61) + CodigoChavePix(C.PIX.TipoChavePIX) +
               PreencheDireita(C.PIX.Chave, 77) + PreencheDireita(TxId, 35) + Brancos(47);
    }
    Texto += "\r\n" + Inicio("S") + "2" + MontaMensagemSegmentoS(Titulo) + Brancos(22);
  }
  QtdRegistrosLote = Sequencia;
  return Texto;
}

std::string TVEZuBancoSantander::MontaRodapeRemessa240(TVEZuRemessa) {
  struct TZeraContadores {
    TVEZuBancoSantander& Banco;
    ~TZeraContadores() {
      Banco.QtdRegistrosLote = 0;
      Banco.QtdTitulosLote = 0;
      Banco.ValorTotalTitulos = Currency();
    }
  } Zera{*this};
  const std::string Banco = ZerosEsquerda(Numero, 3);
  return Banco + "0001" + "5" + Brancos(9) + ZerosEsquerda(QtdRegistrosLote + 2, 6) +
         Brancos(217) + "\r\n" + Banco + "9999" + "9" + Brancos(9) + "000001" +
         ZerosEsquerda(QtdRegistrosLote + 4, 6) + Brancos(211);
}
