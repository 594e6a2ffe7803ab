#include <iterator>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Pine.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Code 02 comes first: the confirmed entry is written back as "02".
constexpr TCodigoOcorrencia OcorrenciasPine[] = {
    {2, toRetornoRegistroConfirmado, "Entrada Confirmada"},
    {1, toRetornoRegistroConfirmado, "Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "Entrada Rejeitada"},
    {6, toRetornoLiquidado, "Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, "Liquidação em Cartório"},
    {9, toRetornoBaixaAutomatica, "Baixa Automática"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "Baixa por ter sido liquidado"},
    {12, toRetornoAbatimentoConcedido, "Confirma Abatimento"},
    {13, toRetornoAbatimentoCancelado, "Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, "Instrução Rejeitada"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "Confirma Recebimento de Ordem de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "Confirma Recebimento de Ordem de Sustação"},
    {22, toRetornoAlteracaoSeuNumero, "Seu número alterado"},
    {23, toRetornoEncaminhadoACartorio, "Título enviado para cartório"},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar,
     "Confirma recebimento de ordem de não protestar"},
    {28, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira,
     "Débito de Tarifas/Custas – Correspondentes"},
    {40, toRetornoTarifaDeRelacaoDasLiquidacoes, "Tarifa de Entrada (debitada na Liquidação)"},
    {43, toRetornoBaixaPorProtesto, "Baixado por ter sido protestado"},
    {96, toRetornoTarifaInstrucao, "Tarifa Sobre Instruções – Mês anterior"},
    {97, toRetornoTarifaMensalBaixasCarteira, "Tarifa Sobre Baixas – Mês Anterior"},
};

constexpr TMotivoOcorrencia MotivosBaixaPine[] = {
    {5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06-Solicitação de baixa para título não registrado no sistema"},
    {8, "08-Solicitação de baixa para título em float"},
};

constexpr TMotivoOcorrencia MotivosInstrucaoPine[] = {
    {4, "04-Data de vencimento não numérica ou inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Campo livre não informado"},
    {21, "21-Título não registrado no sistema"},
    {22, "22-Título baixado ou liquidado"},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, "28-Título tem instrução de cartório ativa"},
    {29, "29-Título não tem instrução de carteira ativa"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37, "37-Título Descontado – Instrução não permitida para a carteira"},
    {38,
     "38-Valor do abatimento não numérico ou maior que a soma do valor do título + "
     "permanência + multa"},
    {39, "39-Título em cartório"},
    {40, "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto "
     "ou prazo para protesto inválido."},
    {99, "99-Ocorrência desconhecida na remessa."},
};

constexpr TMotivoOcorrencia MotivosEntradaPine[] = {
    {3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
    {4, "04-Sigla do Estado inválida "},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {6, "06-Código do Banco inválido "},
    {8, "08-Nome do sacado não informado "},
    {10, "10-Logradouro não informado"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Valor de IOF não numérico"},
    {21, "21-Movimento para título não cadastrado no sistema "},
    {22, "22-Valor de desconto + abatimento maior que o valor do título "},
    {25, "25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Data de emissão do título inválida"},
    {28, "28-Seu número não informado"},
    {29, "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, "30-Valor do título não numérico ou inválido "},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37,
     "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor "
     "do título "},
    {38, "38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, "39-Valor de abatimento não numérico"},
    {42, "42-Título já existente em nossos registros. Nosso número não aceito "},
    {43, "43-Título enviado em duplicidade nesse movimento "},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa "},
    {46, "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {52, "52-Sacador/Avalista não informado"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {54, "54-Banco informado não é nosso correspondente 140-142"},
    {55,
     "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP "
     "cadastradas"},
    {56, "56-Nosso número no correspondente não foi informado"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto "
     "ou prazo para protesto inválido"},
    {58, "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, "60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, "87-Excede Prazo máximo entre emissão e vencimento"},
};

constexpr TMotivosDoTipo MotivosPine[] = {
    {toRetornoBaixaRejeitada, MotivosBaixaPine},
    {toRetornoInstrucaoRejeitada, MotivosInstrucaoPine},
    {toRetornoRegistroRecusado, MotivosEntradaPine},
};

constexpr struct {
  int Codigo;
  const char* Especie;
} EspeciesRetorno[] = {{1, "DM"}, {2, "NP"}, {3, "CH"},  {4, "LC"},
                       {5, "RE"}, {8, "AS"}, {12, "DS"}, {31, "CD"}};

TVEZuCaracTitulo CaracteristicaPine(const std::string& Codigo) {
  if (Codigo == "1") return tcSimples;
  if (Codigo == "2") return tcVinculada;
  if (Codigo == "3") return tcCaucionada;
  return tcDireta;
}

}  // namespace

std::string TVEZuBancoPine::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia(
      {OcorrenciasPine}, static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
  return Linha ? Linha->Descricao : std::string();
}

TVEZuTipoOcorrencia TVEZuBancoPine::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasPine}, Codigo);
  return Linha ? Linha->Tipo : toTipoOcorrenciaNenhum;
}

std::string TVEZuBancoPine::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasPine}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : std::string();
}

std::string TVEZuBancoPine::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  if (const char* Texto = ProcuraMotivo(MotivosPine, Tipo, CodigoMotivo)) return Texto;
  return ZerosEsquerda(CodigoMotivo, 2).substr(0, 2) + " - Outros Motivos";
}

std::string TVEZuBancoPine::ConverteCodigoParaEspecie(int Codigo) {
  for (const auto& E : EspeciesRetorno)
    if (E.Codigo == Codigo) return E.Especie;
  return "OU";
}

void TVEZuBancoPine::LeNossoNumeroRetorno(const std::string& Linha, TVEZuTitulo& Titulo) {
  Titulo.AtribuiNossoNumero(CampoDaLinha(Linha, 63, 10));
}

void TVEZuBancoPineBradesco::LeNossoNumeroRetorno(const std::string& Linha, TVEZuTitulo& Titulo) {
  TVEZuBancoPine::LeNossoNumeroRetorno(Linha, Titulo);
  Titulo.NossoNumeroCorrespondente =
      CampoDaLinha(Linha, 95, static_cast<size_t>(TamanhoMaximoNossoNum));
}

void TVEZuBancoPine::LeRetorno400(const std::vector<std::string>& Linhas) {
  TComponenteBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  if (InteiroDoTexto(CampoDaLinha(Cabecalho, 77, 3)).value_or(-1) != 643)
    throw EVEZuException(B.NomeArqRetorno + "não é um arquivo de retorno do Banco Pine");

  const std::string CodigoEmpresa = CampoAparado(Cabecalho, 27, 20);
  const std::string NomeCedente = CampoAparado(Cabecalho, 47, 30);
  B.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 109, 5)));
  B.DataArquivo = DataDoRetorno(Cabecalho, 95);

  const std::string Detalhe = Linhas.size() > 1 ? Linhas[1] : std::string();
  const bool Fisica = NumeroOuZero(CampoDaLinha(Detalhe, 2, 2)) == 1;
  const std::string Documento =
      Fisica ? CampoDaLinha(Detalhe, 7, 11) : CampoDaLinha(Detalhe, 4, 14);
  ValidaDadosRetorno("", "", false, Documento);
  if (!B.LeCedenteRetorno && CodigoEmpresa != Utf8::Apara(C.CodigoCedente))
    throw EVEZuException("Código da Empresa do arquivo inválido " + CodigoEmpresa +
                         " c:" + C.CodigoCedente);

  C.TipoInscricao = Fisica ? pFisica : pJuridica;
  if (B.LeCedenteRetorno) {
    C.AtribuiCNPJCPF(Documento);
    C.CodigoCedente = CodigoEmpresa;
    C.Nome = NomeCedente;
  }

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1')) continue;
    TVEZuTitulo& T = B.CriaTituloNaLista();
    T.NumeroDocumento = CampoDaLinha(Linha, 38, 25);
    LeNossoNumeroRetorno(Linha, T);
    T.AtribuiCarteira(CampoDaLinha(Linha, 83, 3));
    T.CaracTitulo = CaracteristicaPine(CampoDaLinha(Linha, 108, 1));
    const int Codigo = static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 109, 2)));
    T.Ocorrencia.Tipo = ConverteCodigoParaOcorrencia(Codigo);
    T.DataOcorrencia = DataDoRetorno(Linha, 111);
    T.SeuNumero = CampoDaLinha(Linha, 117, 10);
    if (CampoDaLinha(Linha, 147, 2) != "00") T.AtribuiVencimento(DataDoRetorno(Linha, 147));
    T.AtribuiValorDocumento(ValorDoCampo(Linha, 153, 13));
    T.EspecieDoc =
        ConverteCodigoParaEspecie(static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 174, 2))));
    T.ValorAbatimento = ValorDoCampo(Linha, 228, 13);
    T.ValorDesconto = ValorDoCampo(Linha, 241, 13);
    T.ValorPago = ValorDoCampo(Linha, 254, 13);
    T.ValorMoraJuros = ValorDoCampo(Linha, 267, 13);
    T.ValorRecebido = T.ValorPago + T.ValorMoraJuros;
    if (Codigo == 3 || Codigo == 15 || Codigo == 16) {
      for (size_t Posicao = 378; Posicao < 388; Posicao += 2) {
        const std::string Motivo = CampoDaLinha(Linha, Posicao, 2);
        const std::optional<int64_t> Numero = InteiroDoTexto(Motivo);
        if (Numero && *Numero > 0) {
          T.MotivoRejeicaoComando.push_back(Motivo);
          T.DescricaoMotivoRejeicaoComando.push_back(
              DescreveMotivoRejeicao(T.Ocorrencia.Tipo, static_cast<int>(*Numero)));
        } else if (!Numero && !Utf8::Apara(Motivo).empty()) {
          T.MotivoRejeicaoComando.push_back(Motivo);
          T.DescricaoMotivoRejeicaoComando.emplace_back();
        }
      }
    }
    if (CampoDaLinha(Linha, 386, 2) != "00") T.DataCredito = DataDoRetorno(Linha, 386);
  }
}
