#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The form layout editors: a layout of a company, a document kind and a mode
// (text or graphic) with its areas, their fields and filters, and its
// pictures; and the copy of a layout to a company. Layouts are created by
// every user with the form's rights, changed and deleted by supervisors.
namespace {

const char* const MensagemApenasSupervisores = "Apenas Usuários Supervisores podem executar esta operação";

// The layouts of the company, the mode and the document kind; the smallest
// and largest codes are taken among them.
std::string SqlConfiguracao() {
  const std::string Escopo = [](const char* A) {
    const std::string P = std::string(A) + ".";
    return P + "FK_EMPRESAS = :FK_EMPRESAS and coalesce(" + P + "GRAFICO, 'N') = :FormularioGrafico\n    and " + P +
           "FK_FINALIDADEFORMULARIO = :FK_FINALIDADEFORMULARIO";
  }("M");
  return "select C.PK, C.FK_EMPRESAS, C.FK_FINALIDADEFORMULARIO, C.FK_CONFIGURACAOFORMULARIOS, C.CODIGO, C.DESCRICAO,\n"
         "  C.TAMANHOFORMULARIO, C.LINHASPORPOLEGADA, C.LINHAPORTCAT, C.COLUNAPORTCAT, C.LINHAFOLHA, C.COLUNAFOLHA,\n"
         "  C.NFSPRENUMERADA, C.LOOPVARIAVEL, C.EjectNoFinal, C.Grafico, C.NOMEFONTEFOLHA, C.CORFONTEFOLHA,\n"
         "  C.TAMANHOFONTEFOLHA, C.FONTENEGRITOFOLHA, C.FONTEITALICOFOLHA, C.FONTESUBLINHADOFOLHA, C.NOMEFONTEPCAT,\n"
         "  C.CORFONTEPCAT, C.TAMANHOFONTEPCAT, C.FONTENEGRITOPCAT, C.FONTEITALICOPCAT, C.FONTESUBLINHADOPCAT,\n"
         "  C.RETRATO, C.NUMERODEVIAS, C.MARGEMSUPERIOR, C.MARGEMESQUERDA\n"
         "from ConfiguracaoFormularios C\n"
         "where C.FK_EMPRESAS = :FK_EMPRESAS and coalesce(C.GRAFICO, 'N') = :FormularioGrafico\n"
         "  and C.FK_FINALIDADEFORMULARIO = :FK_FINALIDADEFORMULARIO\n"
         "  and " + FaixaDaChave("C", ":TipoSelect", ":Pk") + "\n"
         "  and ((:TipoSelect = 1 and C.CODIGO = (select min(M.CODIGO) from ConfiguracaoFormularios M\n"
         "    where " + Escopo + "))\n"
         "    or (:TipoSelect = 2 and C.CODIGO = (select max(M.CODIGO) from ConfiguracaoFormularios M\n"
         "    where " + Escopo + "))\n"
         "    or (:TipoSelect = 3 and C.PK = :Pk) or :TipoSelect = 4)";
}

const char* const SqlLoops =
    "select Pk, FK_TIPOLOOP, FK_ConfiguracaoFormularios, LINHAINICIAL, LINHAFINAL, QuantidadeLinhas,\n"
    "  DistanciaEntreLinhas, AlturaBanda\n"
    "from LoopFormularios\n"
    "where FK_CONFIGURACAOFORMULARIOS = :PK\n"
    "order by FK_TIPOLOOP, Pk";

const char* const SqlCampos =
    "select C.Pk, C.FK_LoopFormularios, C.FK_CamposformularioDisponiveis, C.FK_CamposMD, C.TextoFixo, C.Linha,\n"
    "  C.Coluna, C.PosicaoInicial, C.PosicaoFinal, C.Compactado, C.Expandido, C.Negrito, C.Tamanho, C.QuebraLinha,\n"
    "  C.Inteiros, C.Decimais, C.ZerosAEsquerda, C.SeparadorMilhar, C.Ano4Digitos, C.Ocorrencia, C.Diferenciador,\n"
    "  C.CampoRodape, C.NomeFonte, C.CorFonte, C.TamanhoFonte, C.FonteNegrito, C.FonteItalico, C.FonteSublinhado,\n"
    "  C.Altura, C.Comprimento, C.Alinhamento, C.Rotacao, C.FK_AreaLoopImprimir, C.FK_FormatoImpressaoCampo,\n"
    "  C.SuprimeValorZero, D.FK_BaseUsuario, D.NomeExterno, D.FK_TipoCampo, M.FK_FinalidadeCamposMD,\n"
    "  M.Descricao as NomeExternoMD, M.FK_TipoCampo as FK_TipoCampoMD\n"
    "from CamposFormularioSelecionados C\n"
    "  left outer join CamposFormularioDisponiveis D on D.Pk = C.FK_CAMPOSFORMULARIODISPONIVEIS\n"
    "  left outer join CamposMD M on M.Pk = C.FK_CAMPOSMD\n"
    "where C.FK_LOOPFORMULARIOS = :PK\n"
    "order by C.Pk";

const char* const SqlFiltros =
    "select F.Pk, F.Fk_LoopFormularios, F.Fk_TabelasDisponiveis, F.Filtro, T.Caminho\n"
    "from FiltrosLoopFormularios F\n"
    "  left outer join TabelasDisponiveis T on T.Pk = F.Fk_TabelasDisponiveis\n"
    "where F.FK_LOOPFORMULARIOS = :PK\n"
    "order by F.Pk";

const char* const SqlImagens =
    "select I.Pk, I.FK_Imagens, I.FK_ConfiguracaoFormularios, I.Altura, I.Esquerda, I.Largura, I.Topo,\n"
    "  I.Fk_TipoImagem, I.EspessuraLinha, I.Cor, I.CorBorda, G.Descricao, G.Imagem,\n"
    "  T.Descricao as DescricaoTipoImagem\n"
    "from ImagensFormularios I\n"
    "  left outer join Imagens G on G.Pk = I.FK_IMAGENS\n"
    "  left outer join TipoImagem T on T.Pk = I.FK_TIPOIMAGEM\n"
    "where I.FK_CONFIGURACAOFORMULARIOS = :PK\n"
    "order by I.Pk";

// The copy goes only to a company the session's user may use.
const char* const SqlCopia =
    "select P.IRESULT\n"
    "from EMPRESAS E\n"
    "  cross join PROC_COPIACONFIGFORMULARIOS(cast(:IPKCONFIGFORMULARIO as integer), E.PK) P\n"
    "where E.PK = cast(:IPKEMPRESADESTINO as integer)\n"
    "  and (exists(select 1 from USUARIOS U where U.PK = :iPkUsuario and U.SUPERVISORGERAL = 'S')\n"
    "       or exists(select 1 from USUARIOSPOREMPRESA UE\n"
    "                 where UE.FK_USUARIOS = :iPkUsuario and UE.FK_EMPRESAS = E.PK))";

// The column that links the rows of a nested level to their master, by
// the level's nested column.
std::string LigacaoAninhada(const std::string& Coluna) {
  if (Coluna == "QLOOPFORMULARIOS" || Coluna == "QIMAGEMFORMULARIOS") return "FK_CONFIGURACAOFORMULARIOS";
  if (Coluna == "QCAMPOSFORMULARIOSELECIONADOS" || Coluna == "QFILTROSLOOPFORMULARIOS") return "FK_LOOPFORMULARIOS";
  return {};
}

// A non-supervisor's rows: new ones only, each detail linked to its new master.
void ConfereNovas(const std::vector<TFieldDef>& Campos, const std::vector<TLinhaDelta>& Linhas,
                  const std::string& Ligacao, const TValor* ChaveMestre) {
  for (const TLinhaDelta& L : Linhas) {
    if (L.Status != TUpdateStatus::usInserted) throw std::runtime_error(MensagemApenasSupervisores);
    const TValor* Chave = nullptr;
    for (size_t I = 0; I < Campos.size() && I < L.Novos.size(); ++I) {
      const std::string Nome = Utf8::Maiusculas(Campos[I].Name);
      if (Nome == "PK") Chave = &L.Novos[I];
      if (ChaveMestre && Nome == Ligacao && !L.Novos[I].EhNulo() &&
          (ChaveMestre->EhNulo() || L.Novos[I].ComoInteiro() != ChaveMestre->ComoInteiro()))
        throw std::runtime_error(MensagemApenasSupervisores);
    }
    size_t Aninhado = 0;
    for (const TFieldDef& Campo : Campos) {
      if (Campo.DataType != TFieldType::ftDataSet) continue;
      if (Aninhado < L.Aninhados.size())
        ConfereNovas(Campo.ChildDefs, L.Aninhados[Aninhado], LigacaoAninhada(Utf8::Maiusculas(Campo.Name)), Chave);
      ++Aninhado;
    }
  }
}

void RecusaAlteracaoNaoSupervisor(const TDelta& Delta, TKvDataBase&) {
  ConfereNovas(Delta.Campos, Delta.Linhas, {}, nullptr);
}

}  // namespace

extern const DefinicaoModulo DMCadConfiguracaoFormularios{
    .Classe = "TRDMCadConfiguracaoFormularios",
    .Transacoes = {{"trConfiguracaoFormularios"}, {"TrCopiaConfigFormularios"}},
    .Atualizacoes = {{.Nome = "updConfiguracaoFormularios", .Tabela = "CONFIGURACAOFORMULARIOS"},
                     {.Nome = "updLoopFormularios", .Tabela = "LOOPFORMULARIOS"},
                     {.Nome = "updCamposFormularioSelecionados", .Tabela = "CAMPOSFORMULARIOSELECIONADOS"},
                     {.Nome = "updFiltrosLoopFormularios", .Tabela = "FILTROSLOOPFORMULARIOS"},
                     {.Nome = "updImagemFormularios", .Tabela = "IMAGENSFORMULARIOS"}},
    .Queries = {{.Nome = "QConfiguracaoFormularios",
                 .Sql = SqlConfiguracao(),
                 .Transacao = "trConfiguracaoFormularios",
                 .Atualizacao = "updConfiguracaoFormularios"},
                {.Nome = "QLoopFormularios",
                 .Sql = SqlLoops,
                 .Transacao = "trConfiguracaoFormularios",
                 .Atualizacao = "updLoopFormularios",
                 .Mestre = "QConfiguracaoFormularios",
                 .FieldLink = "FK_CONFIGURACAOFORMULARIOS"},
                {.Nome = "QCamposFormularioSelecionados",
                 .Sql = SqlCampos,
                 .Transacao = "trConfiguracaoFormularios",
                 .Atualizacao = "updCamposFormularioSelecionados",
                 .Mestre = "QLoopFormularios",
                 .FieldLink = "FK_LOOPFORMULARIOS"},
                {.Nome = "qFiltrosLoopFormularios",
                 .Sql = SqlFiltros,
                 .Transacao = "trConfiguracaoFormularios",
                 .Atualizacao = "updFiltrosLoopFormularios",
                 .Mestre = "QLoopFormularios",
                 .FieldLink = "FK_LOOPFORMULARIOS"},
                {.Nome = "QImagemFormularios",
                 .Sql = SqlImagens,
                 .Transacao = "trConfiguracaoFormularios",
                 .Atualizacao = "updImagemFormularios",
                 .Mestre = "QConfiguracaoFormularios",
                 .FieldLink = "FK_CONFIGURACAOFORMULARIOS"},
                {.Nome = "QCopiaConfigFormularios", .Sql = SqlCopia, .Transacao = "TrCopiaConfigFormularios"}},
    .Provedores = {{.Nome = "dspCadConfiguracaoFormularios",
                    .DataSet = "QConfiguracaoFormularios",
                    .ConfereDeltaNaoSupervisor = RecusaAlteracaoNaoSupervisor},
                   {.Nome = "dspCopiaConfigFormularios", .DataSet = "QCopiaConfigFormularios"}},
};
